#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/PlayerAI.h"
#include "ai/playerstates/OffensiveHasBall.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "model/PlayerData.h"

using ai::OffensiveHasBall;
using ai::PlayerAI;
using gameplay::Draw;
using gameplay::FieldPlayer;

// A bottom-side carrier running up at the top goal (attacking post (685, 687)), an opponent 110 ahead
// of him, a second one that a test may bring in, a team-mate free up the left, the opponents' keeper.
// Every draw of a kind gives the value a test fixes; he never looks for a pass by himself.
class OffensiveHasBallTest : public aitest::AITest {
  protected:
    void SetUp() override {
        AITest::SetUp();
        me = &addField({}, 685, 1030);
        mate = &addField({}, 300, 700);
        op = &addField({}, 685, 920, true);
        second = &addField({}, 100, 2700, true);
        fast = &addField({.run = 8}, 100, 2600, true);
        keeper = &addKeeper(685, 30, 0, true);
        brain = &brainFor(*me);
        brainFor(*mate).init(0.2, 0.3, {0.2, 0.3}, {0.2, 0.6}, 1, 0);
        brain->init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, 1, 0);
        draws->fixed = {{Draw::PASS, 0.99},          {Draw::RUN_TARGET, 0.5}, {Draw::LONG_CLEARANCE, 0.99},
                        {Draw::SURPRISE_PASS, 0.99}, {Draw::PUSH_PAST, 0.99}, {Draw::PASS_INTO_SPACE, 0},
                        {Draw::SHOT, 0.99},          {Draw::SHOT_SIDE, 0.5},  {Draw::SHOT_SPREAD, 0}};
        me->params().dribble = 27;  // control stat 0
    }
    OffensiveHasBall& state() {
        return *dynamic_cast<OffensiveHasBall*>(brain->state(ai::PlayerAIState::OFFENSIVE_POSSESSION));
    }
    // He holds the ball at (x, y), running up, his last kick long past; the map knows where everyone is.
    void holds(double x, double y) {
        advanceMs(1000);
        me->init(x, y);
        me->currentAngle = PI / 2;
        placeBall(x, y);
        ball->setBallController(me);
        for (FieldPlayer* p : {me, mate, op, second, fast}) map().registerObject(*p);
        state().reset();
        mate->resetPassDestination();
    }
    void away(FieldPlayer& p) { p.init(&p == fast ? 100 : 200, 2700); }
    bool passed() const { return !std::isnan(mate->passDestination().x); }

    FieldPlayer* me = nullptr;
    FieldPlayer* mate = nullptr;
    FieldPlayer* op = nullptr;
    FieldPlayer* second = nullptr;
    FieldPlayer* fast = nullptr;
    gameplay::Keeper* keeper = nullptr;
    PlayerAI* brain = nullptr;
};

// Not alone, he runs at a point 100 to 50 left of his attacking post, halfway into the shoot area;
// alone, at a point a sixth to five twelfths of the shoot area's width off its centre, either side.
TEST_F(OffensiveHasBallTest, WhereHeRunsWithTheBall) {
    struct Row {
        const char* what;
        bool alone;
        double draw;
        double x;
    };
    const Row rows[] = {
        {"marked, the lowest draw", false, 0, 585},
        {"marked, the highest draw", false, 0.998, 634.9},
        {"alone, to the right", true, 0.6, 685 + 640.0 / 6 + 160 * 0.6},
        {"alone, to the left", true, 0.4, 685 - 640.0 / 6 - 160 * 0.4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        op->init(685, r.alone ? 1100 : 920);
        holds(685, 1030);
        draws->fixed[Draw::RUN_TARGET] = r.draw;
        state().run();
        EXPECT_NEAR(state().offensiveTarget().x, r.x, 1e-9);
        EXPECT_NEAR(state().offensiveTarget().y, 375, 1e-9);
        EXPECT_EQ(state().allAlone(), false) << "spent on the target";
    }
}

// Past the opponent ahead he dribbles toward a free tile and pushes the ball by chance: 4 % times one
// and his control stat, 0.1 % when the opponent runs faster than he does.
TEST_F(OffensiveHasBallTest, HePushesTheBallPastTheOpponentAheadByChance) {
    struct Row {
        const char* what;
        bool fastOpponent;
        double dribble;  // 27: control stat 0; 22: 1
        double draw;
        bool pushes;
    };
    const Row rows[] = {
        {"under 4 %", false, 27, 0.039, true},
        {"over 4 %", false, 27, 0.041, false},
        {"the best control: under 8 %", false, 22, 0.079, true},
        {"the best control: over 8 %", false, 22, 0.081, false},
        {"a faster opponent: under 0.1 %", true, 27, 0.00099, true},
        {"a faster opponent: over 0.1 %", true, 27, 0.0011, false},
    };
    ASSERT_EQ(model::PlayerData::getControlStat(22), 1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        FieldPlayer& ahead = r.fastOpponent ? *fast : *op;
        away(r.fastOpponent ? *op : *fast);
        ahead.init(685, 920);
        holds(685, 1030);
        me->params().dribble = r.dribble;
        draws->fixed[Draw::PUSH_PAST] = r.draw;
        state().run();
        EXPECT_EQ(state().nearestOpponentAhead(), &ahead);
        ASSERT_LT(state().avoidTarget().y, 1030) << "a free tile ahead";
        EXPECT_EQ(me->checkJustPushed(), r.pushes);
        EXPECT_EQ(ball->ballController() == nullptr, r.pushes);
        // Either way he heads for the free tile after his reaction time.
        const ai::MotionStack& s = brain->motionStack();
        ASSERT_EQ(s.idx(), 1);
        EXPECT_EQ(s.at(0).x, state().avoidTarget().x);
        away(ahead);
    }
}

// An opponent ahead and more than 50 off, or a crowd of two in the scan: a surprise pass with 5 % per
// opponent in front, 50 % for the second of a crowd; a long clearance from deep in the own half with
// 1 % and 10 %.
TEST_F(OffensiveHasBallTest, SpecialActionsPastTheOpponentsAhead) {
    struct Row {
        const char* what;
        double y;  // he runs up at x 685; the opponents 110 ahead, the second one 70 up and 45 left
        bool crowd;
        Draw kind;
        double draw;
        bool acts;
    };
    const Row rows[] = {
        {"surprise pass under 5 %", 1030, false, Draw::SURPRISE_PASS, 0.049, true},
        {"surprise pass over 5 %", 1030, false, Draw::SURPRISE_PASS, 0.051, false},
        {"crowded: surprise pass under 50 %", 1030, true, Draw::SURPRISE_PASS, 0.49, true},
        {"crowded: surprise pass over 50 %", 1030, true, Draw::SURPRISE_PASS, 0.51, false},
        {"deep: clearance under 1 %", 2200, false, Draw::LONG_CLEARANCE, 0.009, true},
        {"deep: clearance over 1 %", 2200, false, Draw::LONG_CLEARANCE, 0.011, false},
        {"deep and crowded: clearance under 10 %", 2200, true, Draw::LONG_CLEARANCE, 0.099, true},
        {"deep and crowded: clearance over 10 %", 2200, true, Draw::LONG_CLEARANCE, 0.101, false},
        {"just inside the deep half", 2062, false, Draw::LONG_CLEARANCE, 0.009, true},
        {"just outside it: no clearance", 2060, false, Draw::LONG_CLEARANCE, 0.009, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        op->init(685, r.y - 110);
        if (r.crowd)
            second->init(640, r.y - 70);
        else
            away(*second);
        mate->init(300, r.y - 330);
        holds(685, r.y);
        draws->fixed[Draw::SURPRISE_PASS] = 0.99;
        draws->fixed[Draw::LONG_CLEARANCE] = 0.99;
        draws->fixed[r.kind] = r.draw;
        state().run();
        EXPECT_EQ(state().opponentsFound(), r.crowd ? 2 : 1);
        if (r.kind == Draw::SURPRISE_PASS) {
            EXPECT_EQ(passed(), r.acts);
            EXPECT_EQ(me->checkHasJustShooted(), r.acts);
        } else {
            EXPECT_FALSE(passed());
            EXPECT_EQ(me->checkHasJustShooted(), r.acts) << "cleared";
            if (r.acts) {
                // At full power toward the shoot area's left edge plus its width times the draw.
                const double aimX = 365 + 640 * r.draw;
                EXPECT_NEAR(me->currentAngle, std::atan2(r.y + 44, aimX - 685), 1e-9);
                EXPECT_LT(ball->velocity().y, 0);
            }
        }
    }
}

// The aimed shot goes to the half of the goal away from the keeper, 40 % of the goal's inner width
// off its centre less a spread, with the full power cap of 750 near the keeper's line and 525 away
// from it. He does not hold the ball here, so the shot stays pending in his controller.
TEST_F(OffensiveHasBallTest, TheAimedShotGoesAwayFromTheKeeper) {
    struct Row {
        const char* what;
        double kx, ky;
        double side, spread;  // the two draws
        double aimSide;       // +1 right of the goal's centre
        double cap;
    };
    const Row rows[] = {
        {"the keeper far, in the middle", 685, 20, 0.5, 0, -1, 525},
        {"the keeper far, to the left", 600, 20, 0.5, 0, 1, 525},
        {"the keeper near, to the right", 650, 300, 0.5, 0, -1, 750},
        {"the keeper near, to the left", 550, 300, 0.5, 0, 1, 750},
        {"200 off, a window of 199: far", 650, 200, 0.49, 0, 1, 525},
        {"200 off, a window of 201: near", 650, 200, 0.51, 0, -1, 750},
        {"half the spread", 685, 20, 0.5, 0.5, -1, 525},
    };
    const double stat = model::PlayerData::getShootStat(me->pData().shootForce());
    ASSERT_DOUBLE_EQ(stat, 0.5);
    const double radius = ball->collisionRadius();
    gameplay::ShootController::setUiScale(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        advanceMs(1000);
        me->init(600, 400);
        placeBall(1000, 1500);
        keeper->initKeeper(r.kx, r.ky, 0);
        draws->fixed[Draw::SHOT_SIDE] = r.side;
        draws->fixed[Draw::SHOT_SPREAD] = r.spread;
        brain->shoot();
        // 0.4 less 0.1 × (1 − 0.8 × 0.5) × the draw.
        const double e = 0.4 - 0.06 * r.spread;
        const double aimX = 685 + r.aimSide * (320 - 2 * radius) * e, aimY = -44;
        const double a = std::atan2(400 - aimY, aimX - 600);
        const double f = std::hypot(aimX - 600, aimY - 400) / r.cap;
        const gameplay::ShootController& sc = *me->sC();
        EXPECT_NEAR(sc.fireShoot().x, std::cos(a) * f, 1e-9);
        EXPECT_NEAR(sc.fireShoot().y, -std::sin(a) * f, 1e-9);
        EXPECT_NEAR(sc.fireZ(), f, 1e-9);
        EXPECT_EQ(sc.upForce(), 75000);
        EXPECT_EQ(sc.fireForce(), me->pData().shootForce());
        EXPECT_TRUE(sc.pendingShoot());
        me->sC()->clear();
    }
}
