#include <gtest/gtest.h>

#include "support/engine/EngineApp.h"
#include "support/engine/ScriptedMatch.h"

class ScriptedMatchTest : public enginetest::EngineApp {};

// A minute of scripted play is a pure function of its seed: the same twice, and the same as it was.
TEST_F(ScriptedMatchTest, AMinuteOfPlayIsAFunctionOfItsSeed) {
    uint64_t hashes[2];
    int goals[2];
    for (int run = 0; run < 2; ++run) {
        enginetest::FrameDriver d(stage());
        enginetest::ScriptedMatch match(d, 2026);
        d.frames(3600);
        hashes[run] = match.hash();
        goals[run] = match.goals;
        EXPECT_GT(match.shots, 0);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(goals[0], goals[1]);
    // Any change of the engine's physics or of the order of its draws moves this value.
    EXPECT_EQ(hashes[0], 0xf3183fd11d57e8e9ull);
    EXPECT_EQ(goals[0], 2);
}
