/*
 * Drives a clock from a hand-set timer and dispatched frame events, then checks platform flags and
 * the base path. The clock takes its start from the wall time or a server timestamp, and
 * afterwards moves with the monotonic timer as frames arrive. Time, System and BasePath keep
 * static state, so the tests put it back when they end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kw/System.h"
#include "kw/Time.h"
#include "kw/path/BasePath.h"
#include "platform/events/EventDispatcher.h"
#include "platform/stage/NativeStage.h"

namespace {

class TimeClock : public ::testing::Test {
  protected:
    void SetUp() override { kw::Time::resetForTests(); }
    // This runs while the dispatcher and the counters read by the lambdas still exist.
    void TearDown() override { kw::Time::resetForTests(); }
    void frameAt(int64_t ms) {
        // The timer has to move before the event goes out, because the clock reads it while
        // handling the frame.
        timer = ms;
        frames.dispatchEventWith(platform::NativeStage::ENTER_FRAME);
    }
    platform::EventDispatcher frames;
    int64_t timer = 0;
    int64_t wall = 0;
};

constexpr int64_t T = 1767225600;

TEST_F(TimeClock, WholeSecondsFromTheMonotonicTimer) {
    EXPECT_TRUE(std::isnan(kw::Time::universal()));
    // Whole timer seconds are compared, not elapsed time: 1999 lies in second 1 and 2000 in second
    // 2, so a single millisecond moves the clock on by one.
    timer = 1999;
    wall = T * 1000 + 900;
    kw::Time::init(
        frames, [this] { return timer; }, [this] { return wall; });
    EXPECT_EQ(kw::Time::universal(), T);
    frameAt(2000);
    EXPECT_EQ(kw::Time::universal(), T + 1);
    frameAt(2999);
    EXPECT_EQ(kw::Time::universal(), T + 1);
    wall += 3600 * 1000;  // the device's clock changes: no effect
    frameAt(3000);
    EXPECT_EQ(kw::Time::universal(), T + 2);
    EXPECT_EQ(kw::Time::relative(), 3000);
}

TEST_F(TimeClock, ServerTimestampAndLongUptime) {
    kw::Time::init(
        frames, [this] { return timer; }, [] { return T * 1000; });
    const double S = 2000000000;
    // The server time is tied to timer second 10. At 10900 that second still holds, at 11000 the
    // clock reads S + 1, and after 30 days it reads S - 10 + 2592000.
    timer = 10400;
    kw::Time::updateServerTs(S);
    frameAt(10900);
    EXPECT_EQ(kw::Time::universal(), S);
    frameAt(11000);
    EXPECT_EQ(kw::Time::universal(), S + 1);
    // 30 days of uptime: past the reach of a signed 32-bit millisecond count.
    const int64_t days30 = int64_t{30} * 86400 * 1000;
    frameAt(days30);
    EXPECT_EQ(kw::Time::relative(), days30);
    EXPECT_EQ(kw::Time::universal(), S - 10 + days30 / 1000);
    EXPECT_STREQ(kw::Time::monthLabels[0], "January");
    EXPECT_STREQ(kw::Time::monthLabels[11], "December");
}

TEST(System, FlagsFromTheDeviceMaker) {
    struct Case {
        std::string maker;
        bool ios, android;
    };
    // A plain "Linux" maker must not count as Android, although the Android string contains that
    // word.
    for (const auto& c : std::vector<Case>{{"Android Linux", false, true},
                                           {"iOS iPhone", true, false},
                                           {"desktop", false, false},
                                           {"Linux", false, false}}) {
        platform::Capabilities caps;
        caps.manufacturer = c.maker;
        kw::System::initFrom(caps);
        EXPECT_EQ(kw::System::isIOS(), c.ios) << c.maker;
        EXPECT_EQ(kw::System::isAndroid(), c.android) << c.maker;
        EXPECT_EQ(kw::System::isMobile(), c.ios || c.android) << c.maker;
    }
    EXPECT_EQ(kw::System::bits(), "64bits");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(kw::System::os().rfind("desktop 64bits", 0), 0u);
    EXPECT_EQ(kw::System::client().os, kw::System::os());
    kw::System::resetForTests();
}

TEST(BasePath, KeepsTheFolderOfAnAddress) {
    kw::BasePath::setBasePath("");
    // With no slash there is no folder to keep, and the path is empty.
    kw::BasePath::setPathFromAddress("noslash.swf");
    EXPECT_EQ(kw::BasePath::basePath(), "");
    kw::BasePath::setPathFromAddress("app:/games/tarvolo/Main.swf");
    EXPECT_EQ(kw::BasePath::basePath(), "app:/games/tarvolo/");
    kw::BasePath::setBasePath("");
}

}  // namespace
