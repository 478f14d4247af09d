// The pacing of a network match's frames to the slower device. Frame times are binary fractions of a
// second so that the sums are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui/multiplayer/NetworkGameScreen.h"

using ui::NetworkGameScreen;

namespace {
constexpr double OWN = 1.0 / 64;   // this device's frame time
const double NONE = std::nan("");  // no snapshot from the peer yet

struct PacingReset {
    ~PacingReset() { NetworkGameScreen::setPacingPeriod(0); }
};

// Which of `n` frames run, as "x" (run) and "." (skipped), the peer reporting `peerRate` each frame.
std::string frames(int n, double peerRate, double& accumulator) {
    std::string out;
    for (int i = 0; i < n; ++i) out += NetworkGameScreen::pace(OWN, peerRate, accumulator) ? "x" : ".";
    return out;
}
}  // namespace

TEST(NetworkPacing, FramesRunAtThePaceOfTheSlowerDevice) {
    struct Row {
        const char* what;
        double period;  // before
        double peerRate;
        double periodAfter;
        const char* run;
    };
    const Row rows[] = {
        {"off: every frame", 0, NONE, 0, "xxxxxx"},
        {"off after a match screen hid", -1, NONE, -1, "xxxxxx"},
        {"a peer faster than this device leaves it off", 0, 0.01, 0, "xxxxxx"},
        {"a peer at half this device's rate: every second frame", 0, 1.0 / 32, 1.0 / 32, ".x.x.x"},
        {"a peer at a third: every third frame", 0, 3.0 / 64, 3.0 / 64, "..x..x"},
        {"a slower peer replaces a longer period", 1.0 / 16, 1.0 / 32, 1.0 / 32, ".x.x.x"},
        {"a faster peer never brings it down", 1.0 / 32, 0.01, 1.0 / 32, ".x.x.x"},
        {"nor does one at this device's own rate", 1.0 / 32, OWN, 1.0 / 32, ".x.x.x"},
        {"no snapshot yet: the period stays", 3.0 / 64, NONE, 3.0 / 64, "..x..x"},
    };
    PacingReset reset;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NetworkGameScreen::setPacingPeriod(r.period);
        double accumulator = 0;
        EXPECT_EQ(frames(6, r.peerRate, accumulator), r.run);
        EXPECT_EQ(NetworkGameScreen::pacingPeriod(), r.periodAfter);
    }
}

// What a skipped frame did not spend carries over: a period of 1.5 frames runs two frames in three.
TEST(NetworkPacing, TheTimeNotSpentCarriesOver) {
    PacingReset reset;
    NetworkGameScreen::setPacingPeriod(1.5 / 64);
    double accumulator = 0;
    EXPECT_EQ(frames(9, NONE, accumulator), ".xx.xx.xx");
    EXPECT_EQ(accumulator, 0);
}
