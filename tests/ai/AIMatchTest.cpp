#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/engine/AIMatch.h"
#include "support/engine/EngineApp.h"

namespace {

using enginetest::AIMatch;
using enginetest::SideSetup;

const std::vector<std::string> AMATEURS{"amateur_1", "amateur_2", "amateur_3", "amateur_4"};
const std::vector<std::string> STARS{"star_1", "star_2", "star_3", "star_4"};

SideSetup side(const std::vector<std::string>& field, const std::string& keeper) {
    SideSetup s;
    s.fieldIds = field;
    s.keeperId = keeper;
    return s;
}

class AIMatchTest : public enginetest::EngineApp {
  protected:
    // One whole match of two halves; the figures outlive it.
    struct Result {
        AIMatch::SideStats side[2];
        bool over = false;
        double secondsPinned = 0;
        int longestKickOffFrames = 0;
        size_t kickOffs = 0;
        uint64_t hash = 0;
    };
    Result play(int32_t seed, SideSetup up, SideSetup down) {
        // Each match on a fresh frame driver and match clock, as a new match screen has.
        driver.reset();
        model::GameSession::resetForTests();
        driver = std::make_unique<enginetest::FrameDriver>(stage());
        AIMatch m(*driver, seed, std::move(up), std::move(down));
        m.runToEnd();
        Result r;
        std::copy(m.side, m.side + 2, r.side);
        r.over = m.period == AIMatch::Period::OVER;
        r.secondsPinned = m.secondsPinned();
        r.longestKickOffFrames = m.longestKickOffFrames();
        r.kickOffs = m.kickOffFrames.size();
        r.hash = m.hash();
        return r;
    }
};

// A short batch of what the long soak (tools/soak/aimatch) measures over hundreds of seeds: two equal
// sides play football, not a stand-off or a shooting gallery.
TEST_F(AIMatchTest, EqualSidesPlayWholeMatchesThatLookLikeFootball) {
    const int SEEDS = 12;
    int goals = 0, matchesWithGoals = 0, shots = 0, onTarget = 0, saves = 0, tackles = 0, passes = 0;
    int wins[2] = {0, 0};
    for (int seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Result r = play(seed, side(AMATEURS, "amateurk_1"), side(AMATEURS, "amateurk_1"));
        ASSERT_TRUE(r.over);
        // The first kick-off and one after half time at least, every one under way within 10 s.
        EXPECT_GE(r.kickOffs, 2u);
        EXPECT_LE(r.longestKickOffFrames, 600);
        EXPECT_LE(r.secondsPinned, 5.0);
        const int g = r.side[0].goals + r.side[1].goals;
        goals += g;
        matchesWithGoals += g > 0;
        if (r.side[0].goals != r.side[1].goals) ++wins[r.side[0].goals > r.side[1].goals ? 0 : 1];
        const double held = r.side[0].possessionFrames + r.side[1].possessionFrames;
        ASSERT_GT(held, 0);
        EXPECT_LE(r.side[0].possessionFrames / held, 0.8);
        EXPECT_LE(r.side[1].possessionFrames / held, 0.8);
        for (const auto& s : r.side) {
            shots += s.shots;
            onTarget += s.shotsOnTarget;
            saves += s.saves;
            tackles += s.tackles;
            passes += s.passes;
        }
    }
    EXPECT_GE(goals, SEEDS);
    EXPECT_LE(goals, 10 * SEEDS);
    EXPECT_GE(matchesWithGoals, SEEDS * 2 / 3);
    EXPECT_GE(wins[0], 1);
    EXPECT_GE(wins[1], 1);
    EXPECT_GT(onTarget, shots / 4);
    EXPECT_LE(onTarget, shots);
    EXPECT_GT(saves, 0);
    EXPECT_GT(tackles, 0);
    EXPECT_GT(passes, 10 * SEEDS);
}

TEST_F(AIMatchTest, AStrongerSideWinsFromEitherEnd) {
    int strongWins = 0, weakWins = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        Result home = play(seed, side(AMATEURS, "amateurk_1"), side(STARS, "stark_1"));
        Result away = play(seed, side(STARS, "stark_1"), side(AMATEURS, "amateurk_1"));
        strongWins += (home.side[0].goals > home.side[1].goals) + (away.side[1].goals > away.side[0].goals);
        weakWins += (home.side[1].goals > home.side[0].goals) + (away.side[0].goals > away.side[1].goals);
    }
    EXPECT_GE(strongWins, 6);
    EXPECT_LT(weakWins, strongWins);
}

// A match is a function of its seed: the same seed plays the same match, whatever was played
// before it in the process, and another seed another one.
TEST_F(AIMatchTest, TheSameSeedPlaysTheSameMatch) {
    Result a = play(7, side(AMATEURS, "amateurk_1"), side(AMATEURS, "amateurk_1"));
    play(3, side(STARS, "stark_1"), side(AMATEURS, "amateurk_1"));
    Result b = play(7, side(AMATEURS, "amateurk_1"), side(AMATEURS, "amateurk_1"));
    Result c = play(8, side(AMATEURS, "amateurk_1"), side(AMATEURS, "amateurk_1"));
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.side[0].goals, b.side[0].goals);
    EXPECT_EQ(a.side[1].touches, b.side[1].touches);
    EXPECT_NE(a.hash, c.hash);
}

}  // namespace
