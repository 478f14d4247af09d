#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/PlayerAI.h"
#include "ai/playerstates/DefensiveState.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "model/PlayerData.h"

using ai::DefensiveState;
using ai::PlayerAI;
using gameplay::Draw;
using gameplay::FieldPlayer;

// A bottom-side defender at formation depth 0.5 (attacking post (685, 687), defending post
// (685, 2473.2); the own half is 1374 deep, its penalty area from y 2348), a team-mate, and an
// opponent who carries the ball or whom he marks. Records of average statistics: a defence stat of
// 0.5, a pressing timeout of 2800 ms, a tackle chance of 3 %.
class DefensiveStateTest : public aitest::AITest {
  protected:
    void SetUp() override {
        AITest::SetUp();
        me = &addField({}, 685, 2100);
        mate = &addField({}, 300, 2300);
        them = &addField({}, 685, 1800, true);
        holder = &addField({}, 200, 1400, true);
        brain = &brainFor(*me);
        mateBrain = &brainFor(*mate);
        brain->init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, 1, 0);
        mateBrain->init(0.2, 0.7, {0.2, 0.5}, {0.2, 0.8}, 1, 0);
        // Nobody in the ball's way, the defender last: he neither chases nor engages unless a test
        // puts him first.
        order = {mate, me};
        brain->setDefence(nullptr, &order, &order);
        ASSERT_DOUBLE_EQ(defenceStat(), 0.5);
        ASSERT_EQ(me->pData().pressingTimeout(), 2800);
    }
    double defenceStat() const {
        return model::PlayerData::getDefenseStat(me->pData().tackleShootForce(), me->pData().tackleForce());
    }
    DefensiveState& state(PlayerAI& b) {
        return *dynamic_cast<DefensiveState*>(b.state(ai::PlayerAIState::DEFENSIVE));
    }
    // The point the last run queued, or (NaN, NaN).
    math::Vector2D queued() const {
        const ai::MotionStack& s = brain->motionStack();
        if (s.idx() == 0) return {std::nan(""), std::nan("")};
        return {s.at(s.idx() - 1).x, s.at(s.idx() - 1).y};
    }
    void run() {
        brain->clearTimeouts();
        brain->update();
    }
    void carries(FieldPlayer& c, double x, double y, double angle) {
        c.init(x, y);
        c.currentAngle = angle;
        placeBall(x, y);
        ball->setBallController(&c);
    }
    void first() { order = {me, mate}; }

    FieldPlayer* me = nullptr;
    FieldPlayer* mate = nullptr;
    FieldPlayer* them = nullptr;
    FieldPlayer* holder = nullptr;
    PlayerAI* brain = nullptr;
    PlayerAI* mateBrain = nullptr;
    std::vector<FieldPlayer*> order;
};

// Away from the ball and with nobody to mark he holds a spot 0.42 of the own half goal-side of the ball,
// moved back by his formation depth, his post shifted with the ball, held between his posts.
TEST_F(DefensiveStateTest, TheDefensiveSpotLiesGoalSideOfTheBall) {
    struct Row {
        const char* what;
        double ballX, ballY, depth;
        double x, y;
    };
    const Row rows[] = {
        {"behind the ball", 685, 1800, 0.5, 685, 1909.92},
        {"the post shifted with the ball", 900, 1800, 0.5, 885, 1909.92},
        {"a forward post", 685, 1800, 0.2, 685, 1497.72},
        {"held at the defending post", 685, 2500, 0.5, 685, 2473.2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        brain->init(0.5, r.depth, {0.5, 0.5}, {0.5, 0.8}, 1, 0);
        // A loose ball...
        placeBall(r.ballX, r.ballY);
        run();
        EXPECT_NEAR(queued().x, r.x, 1e-9);
        EXPECT_NEAR(queued().y, r.y, 1e-9);
        EXPECT_FALSE(brain->isPressing());
        // ...and one an opponent far off carries.
        carries(*them, r.ballX, r.ballY, 0);
        me->init(685, 2700);
        order = {mate, me};
        run();
        EXPECT_NEAR(queued().x, r.x, 1e-9);
        EXPECT_NEAR(queued().y, r.y, 1e-9);
        me->init(685, 2100);
    }
}

// The nearest defender chases a loose ball; with a press count of two, the second nearest too. A
// defender whose man is the receiver of a pass on its way picks him up instead.
TEST_F(DefensiveStateTest, TheNearestChasesALooseBallUnlessHisManIsTheReceiver) {
    placeBall(600, 1900);
    first();
    run();
    EXPECT_EQ(queued().x, 600);
    EXPECT_EQ(queued().y, 1900);
    EXPECT_TRUE(brain->isPressing());

    order = {mate, me};
    brain->pressing = false;
    run();
    EXPECT_NEAR(queued().y, 2009.92, 1e-9) << "his spot";
    brain->press(2);
    run();
    EXPECT_EQ(queued().y, 1900) << "second of two pressing";
    EXPECT_EQ(state(*brain).press, 0) << "a press lasts one run";

    first();
    markTable.set(me, them);
    them->init(685, 2000);
    them->setPassDestination(700, 2050);
    run();
    const double w = them->width;
    EXPECT_NEAR(queued().x, 685, 1e-9);
    EXPECT_NEAR(queued().y, 2000 + w * 0.5, 1e-9) << "goal-side of his man, close";
}

// He marks his man only within 0.8 of the own half from his goal line (y past 1648.8) and only while
// the man is within 0.3 of it, plus a quarter of that for his defence stat (515.25).
TEST_F(DefensiveStateTest, HeMarksHisManNearHisGoalAndWithinReach) {
    struct Row {
        const char* what;
        double meY, manY;
        bool marks;
    };
    const Row rows[] = {
        {"in the zone, the man 300 off", 1650, 1950, true},
        {"just outside the zone", 1647, 1947, false},
        {"the man 515 off", 2000, 2515, true},
        {"the man 516 off", 2000, 2516, false},
    };
    markTable.set(me, them);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        me->init(685, r.meY);
        them->init(685, r.manY);
        const double w = them->width;
        const double closeY = r.manY + w * 0.5, looseY = r.manY + w * 1.0;
        // Loose ball, not the nearest: close marking.
        placeBall(200, 1500);
        run();
        EXPECT_EQ(std::fabs(queued().y - closeY) < 1e-9, r.marks) << queued().y;
        // The opponents hold the ball far away, he is not engaged: loose marking.
        carries(*holder, 200, 1400, 0);
        run();
        EXPECT_EQ(std::fabs(queued().y - looseY) < 1e-9, r.marks) << queued().y;
    }
}

// Engaged on a carrier outside the own penalty area, he first contains: 150 goal-side of the ball, on
// the line from in front of the carrier to the middle of the penalty area's edge.
TEST_F(DefensiveStateTest, EngagedHeContainsTheCarrierThenPresses) {
    struct Row {
        const char* what;
        double cx, cy;
        double x, y;
    };
    const Row rows[] = {
        {"straight above the penalty area", 685, 1800, 685, 1950},
        {"off to the left", 500, 1800, 500, 1942.1199124845466},
    };
    first();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        state(*brain).reset();
        carries(*them, r.cx, r.cy, PI / 2);
        me->init(r.cx, 2100);
        run();
        EXPECT_NEAR(queued().x, r.x, 1e-9);
        EXPECT_NEAR(queued().y, r.y, 1e-6);
        EXPECT_FALSE(brain->isPressing());
    }
    // The contain lasts the pressing timeout from the first engaged frame: then he presses, aiming in
    // front of the carrier, out by his width times one and his defence stat.
    state(*brain).reset();
    carries(*them, 685, 1800, PI / 2);
    draws->fixed[Draw::TACKLE] = 0.99;
    run();
    advanceMs(2799);
    run();
    EXPECT_NEAR(queued().y, 1950, 1e-9) << "still containing";
    advanceMs(1);
    run();
    EXPECT_TRUE(brain->isPressing());
    EXPECT_NEAR(queued().x, 685, 1e-9);
    EXPECT_NEAR(queued().y, 1800 - me->width * 1.5, 1e-9);
}

// Pressing, he slides in by chance when the ball is in range: the record's 3 %, doubled in the own
// penalty area; never while a press count is given him, never twice while one is pending.
TEST_F(DefensiveStateTest, ThePressingDefenderTacklesByChance) {
    struct Row {
        const char* what;
        double y;  // the carrier, straight above the defender
        double draw;
        bool tackles;
    };
    const Row rows[] = {
        {"outside the area, under 3 %", 2000, 0.029, true},
        {"outside the area, over 3 %", 2000, 0.031, false},
        {"inside the area, under 6 %", 2400, 0.059, true},
        {"inside the area, over 6 %", 2400, 0.061, false},
    };
    first();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        state(*brain).reset();
        carries(*them, 685, r.y, PI / 2);
        me->init(685, r.y + 30);
        draws->fixed[Draw::TACKLE] = r.draw;
        run();
        advanceMs(2800);  // past the contain
        run();
        EXPECT_EQ(state(*brain).tackleTimeoutId() != -1, r.tackles);
    }
    // A press count from outside: no tackle of his own.
    state(*brain).reset();
    carries(*them, 685, 2400, PI / 2);
    me->init(685, 2430);
    draws->fixed[Draw::TACKLE] = 0;
    brain->press(1);
    run();
    EXPECT_EQ(state(*brain).tackleTimeoutId(), -1);
}

// Once engaged longer than S = T (1 − 0.8 d − 0.2 u), every other brain of the side is told to press
// two; here u = 0.5: S = 1400 ms.
TEST_F(DefensiveStateTest, AfterTheSecondDefenderDelayTheTeamMatesPress) {
    first();
    draws->fixed[Draw::PRESS_DELAY] = 0.5;
    draws->fixed[Draw::TACKLE] = 0.99;
    carries(*them, 685, 1800, PI / 2);
    run();
    EXPECT_EQ(state(*brain).secondDefenderTimeout(), 1400);
    advanceMs(1400);
    run();
    EXPECT_EQ(state(*mateBrain).press, 0);
    advanceMs(1);
    run();
    EXPECT_EQ(state(*mateBrain).press, 2);
    EXPECT_EQ(state(*brain).press, 0);
}
