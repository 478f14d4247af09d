#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ai/KeeperAI.h"
#include "ai/MatchAI.h"
#include "ai/PlayerAI.h"
#include "ai/playerstates/DefensiveState.h"
#include "ai/playerstates/OffensiveHasBall.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/RoboticFieldPlayer.h"
#include "gameplay/Team.h"
#include "model/GameSession.h"
#include "support/engine/EngineApp.h"
#include "support/engine/TeamMatch.h"

namespace {

// Two real sides on the match AI in free play, with the ball put where a test needs it.
class AIStatesInPlayTest : public enginetest::EngineApp {
  protected:
    void SetUp() override {
        EngineApp::SetUp();
        start({});
    }
    // A fresh match whose bottom side fields these records (the default squad when empty).
    void start(std::vector<std::string> downIds) {
        match.reset();
        enginetest::SideSetup up, down;
        up.ai = down.ai = &ai::MatchAI::instance();
        down.fieldIds = std::move(downIds);
        match = std::make_unique<enginetest::TeamMatch>(*driver, 5, up, down);
        match->play();
    }
    ai::DefensiveState& defence(gameplay::Team& t, gameplay::FieldPlayer* p) {
        return *dynamic_cast<ai::DefensiveState*>(brain(t, p).state(ai::PlayerAIState::DEFENSIVE));
    }
    // A top-side attacker holding the ball at (x, y).
    gameplay::FieldPlayer* carrier(double x, double y) {
        gameplay::FieldPlayer* c = nearest(*match->up, math::Vector2D(x, y));
        c->translate(x, y);
        looseBall(x, y);
        match->ball->setBallController(c);
        return c;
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

// A slide, or a robot's magnet charge.
bool fired(gameplay::FieldPlayer& p) {
    if (auto* robot = dynamic_cast<gameplay::RoboticFieldPlayer*>(&p)) return robot->magnet() != nullptr;
    return p.checkTackling();
}

struct TackleDelayCase {
    const char* kind;
    std::vector<std::string> ids;
    bool robot;  // the delay is a second whatever the record says; else the player's reaction time
};

// A carrier in the bottom penalty area: the bottom defender who engages him tackles for certain once
// in range, and the tackle comes the delay after the decision.
TEST_F(AIStatesInPlayTest, ADefendersTackleFollowsItsDecisionAfterItsDelay) {
    const TackleDelayCase cases[] = {
        {"default", {}, false},
        {"robot", {"robot_1", "robot_2", "robot_3", "robot_4"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        start(c.ids);
        frames(1);
        for (auto* p : match->down->players()) {
            brain(*match->down, p).setActionOnBall(true);
            // Amateurs rarely tackle; robots start at 70, already certain in their own penalty area.
            if (!c.robot) p->params().tackleProba = 100;
        }
        // He keeps the ball: a shot would make the tackle refuse a fast ball.
        brain(*match->up, carrier(685, 2500)).setActionOnBall(false);
        gameplay::FieldPlayer* decided = nullptr;
        double decidedMs = -1, firedMs = -1;
        for (int f = 0; f < 240 && firedMs < 0; ++f) {
            frames(1);
            const double now = model::GameSession::millisecond();
            for (auto* p : match->down->players())
                if (!decided && defence(*match->down, p).tackleTimeoutId() != -1) {
                    decided = p;
                    decidedMs = now;
                }
            if (decided && fired(*decided)) firedMs = now;
        }
        ASSERT_NE(decided, nullptr);
        ASSERT_GE(firedMs, 0);
        EXPECT_EQ(decided->isRobot(), c.robot);
        const double delay = c.robot ? 1000 : brain(*match->down, decided).reactionTime();
        if (c.robot) {
            EXPECT_NE(brain(*match->down, decided).reactionTime(), 1000);
        }
        // The decision and the tackle are seen at frame ends: within one frame of the delay.
        EXPECT_GE(firedMs - decidedMs, delay - 17);
        EXPECT_LE(firedMs - decidedMs, delay + 17);
    }
}

struct TackleAimCase {
    const char* kind;
    std::vector<std::string> ids;
    bool atCarrier;  // else along the angle the decision handed over
};

// A tackle handed a stale angle (north) while the carrier stands east of the defender: the zombie
// lunges at the carrier, anybody else slides along the angle he was given.
TEST_F(AIStatesInPlayTest, AZombiesTackleHeadsForTheCarrierWhereHeStandsWhenItFires) {
    const double PI = 3.141592653589793;
    const TackleAimCase cases[] = {
        {"default", {}, false},
        {"zombie", {"zombie_1", "zombie_2", "zombie_3", "zombie_4"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        start(c.ids);
        frames(1);
        gameplay::FieldPlayer* d = match->down->players().front();
        EXPECT_EQ(d->isZombie(), c.atCarrier);
        const math::Vector2D at = d->position();
        gameplay::FieldPlayer* carrying = carrier(at.x + 120, at.y - 40);
        const double toCarrier = math::Vector2D::angleBetween(at, carrying->position());
        defence(*match->down, d).tackle(PI / 2);
        const double expected = c.atCarrier ? toCarrier : PI / 2;
        const math::Vector2D& push = d->currentForce();
        EXPECT_NEAR(std::remainder(std::atan2(-push.y, push.x) - expected, 2 * PI), 0, 1e-6);
        EXPECT_EQ(defence(*match->down, d).tackleTimeoutId(), -1);
    }
}

struct KeeperShotCase {
    const char* what;
    bool top;
    double side, along;  // ball from the keeper: sideways, and toward the pitch
    double aimX;         // where along the goal line, from the keeper, the shot heads
    bool dive;
};

// A fast ball close to the keeper: he dives only when its line crosses the goal line within a keeper
// width of his area, on either side of the pitch; the dive stays within 150 of where he stood.
TEST_F(AIStatesInPlayTest, AKeeperDivesOnlyAtAFastBallWhoseLineCrossesNearHisArea) {
    const KeeperShotCase cases[] = {
        {"top, at the goal", true, 60, 40, 0, true},
        {"top, wide", true, 140, 40, 600, false},
        {"bottom, at the goal", false, -60, 40, 0, true},
        {"bottom, wide", false, -140, 40, -600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start({});
        frames(1);
        gameplay::Team& side = c.top ? *match->up : *match->down;
        gameplay::Keeper* k = side.keeper();
        auto* ai = dynamic_cast<ai::KeeperAI*>(side.keeperAI());
        ASSERT_NE(ai, nullptr);
        const math::Vector2D at = k->position();
        const double n = c.top ? 1 : -1;  // toward the pitch
        const double goalY = c.top ? 0 : match->ground->fieldHeight;
        looseBall(at.x + c.side, at.y + n * c.along);
        const double dx = at.x + c.aimX - match->ball->position().x, dy = goalY - match->ball->position().y;
        const double l = std::hypot(dx, dy);
        match->ball->shoot(dx / l * 150000, dy / l * 150000, 0);
        bool pending = false, dived = false;
        double farthest = 0;
        for (int f = 0; f < 30; ++f) {
            frames(1);
            pending = pending || ai->pendingDive();
            const std::string st(k->state());
            if (st == "middle" || st == "left" || st == "right") {
                dived = true;
                farthest = std::max(farthest, std::fabs(ai->destination().x - at.x));
            }
        }
        EXPECT_EQ(pending, c.dive);
        EXPECT_EQ(dived, c.dive);
        EXPECT_LE(farthest, ai::KeeperAI::DIVE_RADIUS + 1);
    }
}

struct ShotChanceCase {
    const char* zone;
    double x, y;      // the carrier, attacking the top goal
    bool alone;       // every opponent field player behind him
    double keeperDx;  // the top keeper beside him by this much, at his goal line otherwise
    double chance;    // NaN: the record's own
};

// The bottom carrier's shot decision, drawn afresh many times on one spot: how often a shot is
// scheduled, zone by zone.
TEST_F(AIStatesInPlayTest, TheCarriersShotChanceFollowsTheZoneHeIsIn) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const ShotChanceCase cases[] = {
        {"outside the shoot area", 685, 1000, false, 0, 0},
        {"shoot area", 685, 600, false, 0, NaN},
        {"near goal", 685, 300, false, 0, 0.2},
        {"near goal, alone, the keeper in the way", 685, 300, true, 0, 0.01},
        {"alone, the keeper beaten", 685, 300, true, 200, 0.2},
    };
    const int DRAWS = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        start({});
        frames(1);
        gameplay::FieldPlayer* me = match->down->players().front();
        ai::PlayerAI& b = brain(*match->down, me);
        b.setActionOnBall(true);
        me->translate(c.x, c.y);
        looseBall(c.x, c.y);
        match->ball->setBallController(me);
        double x = 100;
        for (auto* o : match->up->players()) {
            o->translate(x, c.alone ? c.y + 400 : c.y - 200);
            x += 300;
        }
        match->up->keeper()->translate(c.x + c.keeperDx, c.keeperDx != 0 ? c.y - 50 : 60);
        auto* state = dynamic_cast<ai::OffensiveHasBall*>(b.state(ai::PlayerAIState::OFFENSIVE_POSSESSION));
        ASSERT_NE(state, nullptr);
        int shots = 0;
        for (int i = 0; i < DRAWS; ++i) {
            state->reset();
            state->run();
            ASSERT_FALSE(me->checkHasJustShooted());
            if (state->shootTimeoutId() != -1) ++shots;
        }
        const double p = std::isnan(c.chance) ? me->pData().shootProba() / 100 : c.chance;
        EXPECT_NEAR(double(shots) / DRAWS, p, 4 * std::sqrt(p * (1 - p) / DRAWS) + 0.005);
    }
}

}  // namespace
