/*
 * Checks how a swipe or a pass order becomes a kick. startShoot() with endShoot(), or passTo(),
 * leaves a kick pending in the controller; shoot() then fires it under a force cap and a lift cap,
 * returns whether there was one, and uses it up. The tests place the ball, fire, and compare its
 * velocity and altitude with the expected force. The last ones follow a kick into a player's own
 * controller, where contact with the ball can fire it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/EngineFixture.h"
#include "gameplay/ShootController.h"

using gameplay::ShootController;

namespace {
constexpr double PI = 3.141592653589793;
}

class ShootControllerTest : public enginetest::EngineTest {
  protected:
    void TearDown() override {
        // The UI scale is static, so without this the 0.5 set by one test would carry over into
        // the next.
        ShootController::setUiScale(1);
        EngineTest::TearDown();
    }
    // The ball's speed after a kick of force F: F / 120 (mass 2, one step of 1/60 s).
    static double speedOf(double force) { return force / 120; }
};

TEST_F(ShootControllerTest, SwipeStrengthIsHeldBetweenTheSmallestFractionAndOne) {
    ShootController::setUiScale(0.5);
    ShootController sc(ball.get(), 1);
    const double largest = 150 * 0.5;
    struct Case {
        double length;
        double fraction;
    };
    // The swipe is multiplied by the UI scale of 0.5 and divided by the largest length, 75. A
    // swipe of 10 becomes 5 and is raised to 30, giving 0.4; one of 119.8 becomes 59.9, giving
    // about 0.8; one of 200 becomes 100 and is held at 1.
    for (Case c : {Case{10, 30 / largest}, Case{59.9 / 0.5, 59.9 / largest}, Case{200, 1.0}}) {
        sc.startShoot(100, 500);
        sc.endShoot(100, 500 - c.length, largest);
        EXPECT_NEAR(sc.fireZ(), c.fraction, 1e-12) << c.length;
        EXPECT_NEAR(sc.fireShoot().x, 0, 1e-12);
        // A swipe up the screen has a negative y but an angle of +PI / 2: the angle is counted
        // against the screen's y axis.
        EXPECT_NEAR(sc.fireShoot().y, -c.fraction, 1e-12);
        EXPECT_NEAR(sc.currentAngle(), PI / 2, 1e-12);
    }
    // endShoot without a swipe in progress does nothing.
    double before = sc.fireZ();
    // The last endShoot() in the loop ended the swipe. Were this call taken, the new end point
    // would give another strength.
    sc.endShoot(500, 500, largest);
    EXPECT_EQ(sc.fireZ(), before);
}

TEST_F(ShootControllerTest, AKickStaysPendingFor1800Ms) {
    ShootController sc(ball.get(), 1);
    EXPECT_FALSE(sc.pendingShoot());  // a new controller has nothing pending
    sc.startShoot(0, 0);
    sc.endShoot(0, -150);
    advanceMs(1799);
    EXPECT_TRUE(sc.pendingShoot());
    advanceMs(1);
    EXPECT_FALSE(sc.pendingShoot());

    sc.startShoot(0, 0);
    sc.endShoot(0, -150);
    // The new swipe gets its own 1800 ms; in the last of them it can still be fired.
    advanceMs(1799);
    placeBall(500, 500);
    EXPECT_TRUE(sc.shoot(250000, 75000));
    EXPECT_FALSE(sc.pendingShoot());  // it cannot be fired twice
    EXPECT_FALSE(sc.shoot(250000, 75000));
}

TEST_F(ShootControllerTest, AShotTakesTheSwipeTheCapsAndTheShotScale) {
    for (double scale : {1.0, 1.5}) {
        ShootController sc(ball.get(), scale);
        placeBall(685, 1000);
        sc.startShoot(0, 0);
        sc.endShoot(0, -300);  // full strength
        // 300000 and 75000 both lie above the caps passed to shoot() below, so the caps decide the
        // result.
        sc.setForces(300000, 0, 75000);
        sc.curve = 1.0;
        ASSERT_TRUE(sc.shoot(250000, 60000));
        // The scale applies after the cap: 250000 / 120 is about 2083, and at a scale of 1.5 the
        // ball leaves at 3125, more than the cap alone would allow.
        EXPECT_NEAR(ball->velocity().y, -speedOf(250000) * scale, 1e-9);
        EXPECT_NEAR(ball->altitude().applied, 60000 * scale / 3000, 1e-12);
        EXPECT_EQ(ball->spin(), 1.0);
        EXPECT_TRUE(std::isnan(sc.curve));  // cleared after firing
    }
}

TEST_F(ShootControllerTest, PassesLeadTheReceiver) {
    collisions = false;
    auto& receiver = addField({}, 685, 700);
    struct Case {
        const char* type;
        bool running;
        double lead;  // receiver widths ahead
    };
    // The single scripted draw makes the "in_space" lead 2.25 widths; the other leads are fixed.
    draws->scripted = {0.25};
    const Case cases[] = {
        {"standard", false, 0}, {"standard", true, 1}, {"in_space", true, 2.25}, {"cross", true, 1.5}};
    for (const Case& c : cases) {
        // Puts the receiver back on one spot, so that the leads of successive cases do not add up.
        receiver.init(685, 700);
        receiver.currentAngle = PI / 2;  // facing up the pitch
        if (c.running) receiver.velocity().set(0, -100);
        placeBall(685, 1000);
        ShootController sc(ball.get(), 2);  // the shot scale never applies to passes
        sc.passTo(&receiver, c.type);
        // Caps far out of reach, so the pass's own force shows.
        ASSERT_TRUE(sc.shoot(1e9, 1e9));
        double targetY = 700 - receiver.width * c.lead;
        EXPECT_NEAR(receiver.passDestination().y, targetY, 1e-9) << c.type << c.running;
        EXPECT_NEAR(receiver.passDestination().x, 685, 1e-9);
        double force = ball->body().distanceToForce(1000 - targetY);
        bool cross = std::string(c.type) == "cross";
        // A pass kicks with twice the force that covers the distance and lifts with half of it; a
        // cross kicks flatter at 1.3 times and lifts at 1.5 times. For the standing receiver the
        // distance is 1000 - 700 = 300.
        EXPECT_NEAR(ball->velocity().y, -speedOf(force * (cross ? 1.3 : 2)), 1e-6) << c.type;
        EXPECT_NEAR(ball->altitude().applied, force * (cross ? 1.5 : 0.5) / 3000, 1e-9) << c.type;
        EXPECT_EQ(sc.pendingTeamate(), nullptr);
    }
    // Only the "in_space" lead drew, and from the unseeded generator.
    EXPECT_EQ(draws->names(), std::vector<std::string>{"~lead"});
}

TEST_F(ShootControllerTest, PassForceAndLiftCaps) {
    collisions = false;
    auto& receiver = addField({}, 685, 100);
    placeBall(685, 1500);
    ShootController sc(ball.get(), 1);
    sc.passTo(&receiver);
    ASSERT_TRUE(sc.shoot(250000, 20000));
    EXPECT_NEAR(ball->velocity().y, -speedOf(250000), 1e-9);
    EXPECT_DOUBLE_EQ(ball->altitude().applied, 20000 / 3000.0);

    placeBall(685, 1500);
    sc.passTo(&receiver, "cross");
    ASSERT_TRUE(sc.shoot(250000, 0));  // a cross lifts whatever the lift cap
    // The pass above reached 250000 at twice the distance force, so that force is at least 125000
    // and 1.5 times it would be 187500 or more. The 112500 seen here is therefore a limit of the
    // cross's own, not the 0 passed in.
    EXPECT_DOUBLE_EQ(ball->altitude().applied, 112500 / 3000.0);
}

TEST_F(ShootControllerTest, NothingPendingLeavesTheBallAlone) {
    ShootController sc(ball.get(), 1);
    sc.startShoot(0, 0);
    sc.curve = 0.5;
    placeBall(685, 1000);
    // A swipe begun but not ended is no kick, yet the call still closes the preparation and drops
    // the curve.
    EXPECT_FALSE(sc.shoot(250000, 75000));
    EXPECT_FALSE(sc.prepareShoot);
    EXPECT_TRUE(std::isnan(sc.curve));
    EXPECT_EQ(ball->velocity().Length(), 0);
    EXPECT_FALSE(ball->engaged);
}

TEST_F(ShootControllerTest, AClearedButPendingKickStillKicks) {
    collisions = false;
    auto& p = addField({}, 685, 1000);
    int shots = 0;
    ball->dispatcher.addEventListener(gameplay::Ball::SHOT, [&](platform::Event&) { ++shots; });
    advanceMs(100);  // a kick stamped at exactly 0 ms would not count as just shot
    placeBall(685, 990);
    ball->velocity().set(0, -300);
    ball->setBallController(&p);
    p.sC()->startShoot(0, 0);
    p.sC()->endShoot(0, -150);
    // clear() takes the strength away but not the pending state, so shoot() still goes through and
    // reports a shot.
    p.sC()->clear();
    ASSERT_TRUE(p.sC()->pendingShoot());
    ASSERT_TRUE(p.sC()->shoot(250000, 75000));
    EXPECT_EQ(ball->velocity().Length(), 0);  // a zero kick: the ball stops where it is
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(ball->engaged);
    EXPECT_TRUE(p.checkHasJustShooted());
}

TEST_F(ShootControllerTest, ACopiedPassIsFiredWhenThePlayerFirstTouchesTheBall) {
    auto& passer = addField({}, 685, 1000);
    auto& receiver = addField({}, 685, 600);
    ShootController stick(ball.get(), 1);
    stick.passTo(&receiver);
    // Hands the stick's pending pass, receiver included, to the player's own controller.
    passer.sC()->updateFromShootController(stick);
    EXPECT_EQ(passer.sC()->pendingTeamate(), &receiver);
    EXPECT_TRUE(passer.sC()->pendingShoot());
    // The ball comes back to the passer; his first contact with it as its controller fires the pass.
    placeBall(685, 1060);
    ball->setBallController(&passer);
    ball->velocity().set(0, -200);
    // Collisions stay on in this test, since contact is what fires the pass; nothing here calls
    // shoot(). The limit of 60 frames ends the loop if the two never meet.
    for (int i = 0; i < 60 && passer.sC()->pendingShoot(); ++i) frames(1);
    // The ball came in at 200, so a speed above 1000 can come from the pass alone.
    EXPECT_LT(ball->velocity().y, -1000);
    EXPECT_FALSE(passer.sC()->pendingShoot());
    EXPECT_FALSE(std::isnan(receiver.passDestination().x));
}
