#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ai/MatchAI.h"
#include "ai/PlayerAI.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "support/engine/EngineApp.h"
#include "support/engine/TeamMatch.h"

namespace {

// Two real sides on the match AI in free play, with the ball put where a test needs it.
class AIStatesInPlayTest : public enginetest::EngineApp {
  protected:
    void SetUp() override {
        EngineApp::SetUp();
        enginetest::SideSetup up, down;
        up.ai = down.ai = &ai::MatchAI::instance();
        match = std::make_unique<enginetest::TeamMatch>(*driver, 5, up, down);
        match->play();
    }
    void TearDown() override {
        match.reset();
        EngineApp::TearDown();
    }
    void looseBall(double x, double y) {
        match->ball->reset();
        match->ball->translate(x, y);
    }
    ai::PlayerAI& brain(gameplay::Team& t, gameplay::FieldPlayer* p) {
        return *dynamic_cast<ai::PlayerAI*>(t.aiOf(p));
    }
    gameplay::FieldPlayer* nearest(gameplay::Team& t, const math::Vector2D& at) {
        gameplay::FieldPlayer* best = nullptr;
        for (auto* p : t.players())
            if (!best || p->position().distance(at) < best->position().distance(at)) best = p;
        return best;
    }
    std::unique_ptr<enginetest::TeamMatch> match;
};

// A slow ball rolled at the bottom keeper: he catches it, every field player of both sides walks back
// to his kick-off post while he holds it, and he clears it up the pitch after at least a second.
TEST_F(AIStatesInPlayTest, TheKeeperHoldsAndClearsWhileEveryoneWalksBack) {
    looseBall(685, 2560);
    match->ball->shoot(0, 30000, 0);
    gameplay::Keeper* k = match->down->keeper();
    int caught = -1, cleared = -1;
    double farthestFromPost = 0;
    for (int f = 0; f < 240 && cleared < 0; ++f) {
        frames(1);
        if (caught < 0 && match->ball->ballController() == k) caught = f;
        if (caught >= 0 && f > caught + 40 && !match->ball->drop)
            for (gameplay::Team* t : {match->up.get(), match->down.get()})
                for (auto* p : t->players())
                    farthestFromPost =
                        std::max(farthestFromPost, p->position().distance(brain(*t, p).initialPosition()));
        if (caught >= 0 && match->ball->ballController() != k) cleared = f;
    }
    ASSERT_GE(caught, 0);
    ASSERT_GT(cleared, caught);
    EXPECT_GE((cleared - caught) * 1000 / 60, 1000);
    EXPECT_LT(farthestFromPost, 60);
    // Cleared away from his goal, toward the halfway line.
    frames(10);
    EXPECT_LT(match->ball->velocity().y, 0);
    EXPECT_EQ(match->goals, 0);
}

// A fast shot from the side at the bottom goal: the keeper shuffles across, dives at it and keeps
// it out.
TEST_F(AIStatesInPlayTest, AFastShotDrawsADiveThatKeepsItOut) {
    looseBall(950, 2520);
    const double dx = 620 - 950, dy = 2748 - 2520, l = std::hypot(dx, dy);
    match->ball->shoot(dx / l * 150000, dy / l * 150000, 0);
    gameplay::Keeper* k = match->down->keeper();
    bool dived = false;
    for (int f = 0; f < 120; ++f) {
        frames(1);
        const std::string st(k->state());
        dived = dived || st == "middle" || st == "left" || st == "right";
    }
    EXPECT_TRUE(dived);
    EXPECT_EQ(match->goals, 0);
}

// A loose ball in midfield: on each side the nearest field player presses and runs for it, and
// somebody has it within three seconds.
TEST_F(AIStatesInPlayTest, TheNearestPlayerOfEachSideChasesALooseBall) {
    frames(1);
    looseBall(400, 1374);
    const math::Vector2D spot(400, 1374);
    gameplay::FieldPlayer* up = nearest(*match->up, spot);
    gameplay::FieldPlayer* down = nearest(*match->down, spot);
    const double upStart = up->position().distance(spot), downStart = down->position().distance(spot);
    frames(30);
    EXPECT_TRUE(brain(*match->up, up).isPressing());
    EXPECT_TRUE(brain(*match->down, down).isPressing());
    EXPECT_LT(up->position().distance(match->ball->position()), upStart);
    EXPECT_LT(down->position().distance(match->ball->position()), downStart);
    int held = -1;
    for (int f = 0; f < 150 && held < 0; ++f) {
        frames(1);
        if (match->ball->ballController()) held = f;
    }
    EXPECT_GE(held, 0);
}

}  // namespace
