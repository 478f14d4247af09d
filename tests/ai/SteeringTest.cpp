#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/MotionStack.h"
#include "model/GameSession.h"

using ai::MotionStack;
using ai::PlayerAI;

namespace {
double now() {
    return model::GameSession::millisecond();
}
}  // namespace

class SteeringTest : public aitest::AITest {};

// After one move the force sweeps from the running direction to the target's in ceil(1 / inc)
// steps: at once for a right angle or more without the ball, by π/10 a step otherwise.
TEST_F(SteeringTest, TurnRates) {
    struct Row {
        double turn;  // radians from the running direction to the target
        bool withBall;
        int steps;
    };
    const std::vector<Row> rows = {
        {0, false, 1},      {0, true, 1},           {PI, false, 1},     {PI, true, 10},
        {PI / 5, false, 2}, {PI / 5, true, 2},      {-PI / 5, true, 2}, {PI / 2, false, 1},
        {PI / 2, true, 5},  {-3 * PI / 4, true, 8}, {0.1, false, 1},
    };
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p);
    for (const Row& r : rows) {
        const double start = 0.4;
        p.currentAngle = start;
        ball->setBallController(r.withBall ? &p : nullptr);
        double target = start + r.turn;
        brain.move(685 + 500 * std::cos(target), 1400 - 500 * std::sin(target));
        // A half turn may go either way round; every other turn takes the short way.
        const double sweep = math::Vector2D::shortestAngle(start, brain.targetAngle());
        const double inc = brain.targetInc();
        for (int step = 1; step <= r.steps; ++step) {
            EXPECT_FALSE(brain.updateToDestination());
            double expected = step == r.steps ? target : start + sweep * step * inc;
            EXPECT_NEAR(math::Vector2D::shortestAngle(forceAngle(p), expected), 0, 1e-9)
                << "turn " << r.turn << " step " << step << (r.withBall ? " with the ball" : "");
        }
        // The sweep is over: the force keeps pointing at the target.
        EXPECT_FALSE(brain.updateToDestination());
        EXPECT_NEAR(math::Vector2D::shortestAngle(forceAngle(p), target), 0, 1e-9);
    }
}

// A target set again every frame restarts the sweep from the current running direction: with the
// ball the force never points more than π/10 off it, and the player comes round in a curve.
TEST_F(SteeringTest, AHolderSteeredEveryFrameTurnsInAnArc) {
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p);
    p.setForce(1, 0);  // running right
    frames(5);
    int n = 0;
    beforeCollisions = [&] {
        placeBall(p.position().x, p.position().y);
        ball->setBallController(&p);
        double running = p.currentAngle;
        brain.move(100, 1400);  // behind him
        brain.updateToDestination();
        EXPECT_LE(std::fabs(math::Vector2D::shortestAngle(running, forceAngle(p))), PI / 10 + 1e-9) << n;
        ++n;
    };
    frames(8);
    EXPECT_GT(std::cos(p.currentAngle), -0.99);  // still coming round
    frames(30);
    EXPECT_LT(std::cos(p.currentAngle), -0.99);  // running at the target
}

TEST_F(SteeringTest, ArrivingEndsTheSteering) {
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p);
    EXPECT_TRUE(brain.updateToDestination());  // no target yet: no force
    EXPECT_EQ(p.force.Length(), 0);
    brain.move(685, 1300);
    beforeCollisions = [&] { brain.updateToDestination(); };
    int n = 0;
    while (!std::isnan(brain.targetAngle()) && n < 300) {
        frames(1);
        ++n;
    }
    ASSERT_LT(n, 300);
    EXPECT_LT(p.position().distance({685, 1300}), 2 * p.arrivalRadius() + 5);
    // No force until a new target comes: he glides to a stop.
    math::Vector2D last = p.force;
    frames(10);
    EXPECT_EQ(p.force.x, last.x);
    EXPECT_EQ(p.force.y, last.y);
    // A swap of posts ends when he arrives at his own attacking post's x.
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    brain.permutedTarget = &p;
    p.init(brain.offensivePosition().x, brain.offensivePosition().y + 100);
    brain.move(brain.offensivePosition().x, brain.offensivePosition().y);
    n = 0;
    while (!std::isnan(brain.targetAngle()) && n < 300) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(brain.permutedTarget, nullptr);
}

TEST_F(SteeringTest, GoToTarget) {
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p);
    math::Vector2D none(std::nan(""), std::nan(""));
    EXPECT_FALSE(brain.goToTarget(none));
    math::Vector2D target(685, 1200);
    EXPECT_TRUE(brain.goToTarget(target));
    EXPECT_EQ(brain.destination().y, 1200);
    math::Vector2D here(685, 1401);
    EXPECT_FALSE(brain.goToTarget(here));
    EXPECT_TRUE(here.isNone());
    EXPECT_TRUE(std::isnan(brain.targetAngle()));
}

// Queued moves fall due after the reaction time of match time, are taken one a frame, oldest
// first, each once; a paused clock holds them, a kick-off's clear drops them.
TEST_F(SteeringTest, TheDelayedMoveQueueRunsOnTheMatchClock) {
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p, 100);
    std::vector<double> takenAt;
    std::vector<double> takenY;
    double lastY = std::nan("");
    beforeCollisions = [&] {
        brain.updateToDestination();
        if (brain.destination().y != lastY && !std::isnan(brain.destination().y)) {
            takenAt.push_back(now());
            takenY.push_back(brain.destination().y);
            lastY = brain.destination().y;
        }
    };
    const double queuedAt = now();
    brain.setDestinationWithInertia(685, 1000);
    frames(1);
    brain.setDestinationWithInertia(685, 1010);
    frames(1);
    brain.setDestinationWithInertia(685, 1020);
    frames(20);
    ASSERT_EQ(takenY, (std::vector<double>{1000, 1010, 1020}));
    // Strictly after the due time, and on the first frame past it.
    EXPECT_GT(takenAt[0], queuedAt + 100);
    EXPECT_LE(takenAt[0] - 1000.0 / 60, queuedAt + 100 + 1e-9);
    EXPECT_NEAR(takenAt[1] - takenAt[0], 1000.0 / 60, 1e-9);
    EXPECT_NEAR(takenAt[2] - takenAt[1], 1000.0 / 60, 1e-9);

    // While the match is paused nothing falls due.
    brain.setDestinationWithInertia(685, 1100);
    driver->juggler().pause();
    frames(30);
    EXPECT_EQ(takenY.size(), 3u);
    driver->juggler().resume();
    frames(10);
    ASSERT_EQ(takenY.size(), 4u);
    EXPECT_EQ(takenY[3], 1100);

    // Dropped at a kick-off: never applied afterwards.
    brain.setDestinationWithInertia(685, 1200);
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    frames(20);
    EXPECT_EQ(takenY.size(), 4u);
    brain.setDestinationWithInertia(685, 1300);
    brain.clearTimeouts();
    frames(20);
    EXPECT_EQ(takenY.size(), 4u);
}

TEST_F(SteeringTest, TheStackKeepsTheLastFifteenMoves) {
    MotionStack stack(15);
    EXPECT_EQ(stack.getCurrent(1e9), nullptr);
    stack.appendMove(1, 1, 0);  // due at 0 or before: never handed out
    stack.appendMove(2, 2, -5);
    EXPECT_EQ(stack.getCurrent(1e9), nullptr);
    stack.clear();
    for (int i = 1; i <= 15; ++i) stack.appendMove(i, i, 100 * i);
    EXPECT_EQ(stack.idx(), 15);
    EXPECT_EQ(stack.getCurrent(100), nullptr);  // due strictly after its time
    ai::Move* m = stack.getCurrent(101);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x, 1);
    EXPECT_EQ(stack.getCurrent(101), nullptr);  // taken once
    // The sixteenth push drops the front record, whether it was taken or not; so does the next.
    stack.appendMove(16, 16, 1600);
    EXPECT_EQ(stack.idx(), 15);
    EXPECT_EQ(stack.at(0).x, 2);
    stack.appendMove(17, 17, 1700);
    EXPECT_EQ(stack.at(0).x, 3);
    EXPECT_EQ(stack.at(14).x, 17);
    m = stack.getCurrent(1e9);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x, 3);  // the oldest due first
    stack.clear();
    EXPECT_EQ(stack.idx(), 0);
    EXPECT_EQ(stack.at(3).timeToStart, ai::Move::NONE);
    EXPECT_EQ(stack.getCurrent(1e9), nullptr);
    stack.dispose();
    EXPECT_EQ(stack.len(), 0);
    stack.appendMove(1, 1, 1);
    EXPECT_EQ(stack.getCurrent(1e9), nullptr);
}
