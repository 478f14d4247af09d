/*
 * Pins the ball's motion, control, sounds and network record to exact numbers. Each test starts
 * from the engine fixture's ball, places it, kicks it or sets its velocity, then runs frames or
 * calls a zone directly and reads the state back. In the network tests recordPhysic writes a
 * record into a ByteBuffer and updatePhysic reads it into the ball under test. Many results are
 * compared exactly, so a changed constant in the engine shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/EngineFixture.h"
#include "physic/ByteBuffer.h"
#include "physic/collision/Zone.h"

using gameplay::Ball;
using math::Vector2D;

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double PI = 3.141592653589793;
}  // namespace

class BallTest : public enginetest::EngineTest {};

TEST_F(BallTest, SizeAndScaleFollowTheView) {
    // The "ball" clip at scale 2, times 0.8: radius 0.4 × the width shown.
    EXPECT_DOUBLE_EQ(ball->baseScale(), 1.6);
    // With the clip 14 wide this is 0.4 × 14 × 1.6 = 8.96. The wall tests below use a quarter of
    // it, 2.24.
    EXPECT_DOUBLE_EQ(ball->collisionRadius(), 0.4 * 14 * 1.6);
    EXPECT_DOUBLE_EQ(ball->view().scaleX(), 1.6);
    EXPECT_DOUBLE_EQ(ball->shadowView()->scaleX(), 1.6);
}

TEST_F(BallTest, LiftImpulsesKeepTheStrongerLift) {
    ball->shoot(0, 0, 200000);
    // The lifts in these tests fit force / 3000 with a ceiling of 50: 30000 gives 10 and 75000
    // gives 25, while 200000 would give 66.7 and is held at 50.
    EXPECT_DOUBLE_EQ(ball->altitude().applied, 50);
    EXPECT_DOUBLE_EQ(ball->altitude().lift(), 50);
    frames(5);
    // The first lift must still be above 10 here, or the weaker kick would rightly win and the
    // last check would prove nothing.
    ASSERT_GT(ball->altitude().lift(), 10);
    double lift = ball->altitude().lift();
    ball->shoot(0, 0, 30000);
    EXPECT_DOUBLE_EQ(ball->altitude().applied, 10);
    EXPECT_DOUBLE_EQ(ball->altitude().lift(), lift);
}

TEST_F(BallTest, ALiftedBallBouncesLowerAndLowerUntilItRolls) {
    placeBall(685, 1400);
    // The fourth argument is the spin. It starts as a number so that the NaN check at the end
    // shows it was cleared.
    ball->shoot(0, -20000, 75000, PI / 2 + 0.5);
    std::vector<double> bounces;
    // This local hides the fixture's sound log of the same name, hence this->sounds in the loop.
    std::vector<size_t> sounds;
    bool floorFrameSeen = false;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        // The flag has to be up for a single frame per bounce: a second frame would record the
        // same lift twice and break the 0.6 ratio checked below.
        if (ball->altitude().hasBounced) {
            bounces.push_back(ball->altitude().applied);
            sounds.push_back(this->sounds->count("BounceFloor@0.4"));
            // On the bounce frame the ball sits a little under the floor, so it looks a little small.
            EXPECT_LT(ball->height(), 0);
            EXPECT_LT(ball->view().scaleX(), ball->baseScale());
            floorFrameSeen = true;
        }
    }
    ASSERT_TRUE(floorFrameSeen);
    ASSERT_GE(bounces.size(), 4u);
    // A lift of 25 comes back as 15, 9, 5.4, 3.24 and then 1.944. Four bounces reach 3, which is
    // why the sound count below stops at 4.
    EXPECT_DOUBLE_EQ(bounces[0], 25 * 0.6);
    for (size_t i = 1; i < bounces.size(); ++i) EXPECT_DOUBLE_EQ(bounces[i], bounces[i - 1] * 0.6);
    // The bounce sound plays while a bounce keeps a lift of 3 or more, then stops.
    for (size_t i = 0; i < bounces.size(); ++i) EXPECT_EQ(sounds[i], std::min<size_t>(i + 1, 4)) << i;
    EXPECT_TRUE(std::isnan(ball->spin()));
    EXPECT_EQ(ball->height(), 0);
}

TEST_F(BallTest, AGroundShotCurvesForOneFrameOnly) {
    placeBall(685, 1400);
    ball->shoot(0, -60000, 0, 0.0);
    // Zero is a real spin; NaN is what marks a ball without one.
    EXPECT_EQ(ball->spin(), 0.0);
    frames(1);
    EXPECT_TRUE(std::isnan(ball->spin()));
    for (int i = 0; i < 30; ++i) {
        frames(1);
        EXPECT_EQ(ball->height(), 0);
    }
}

TEST_F(BallTest, TackleProtectionLasts300Ms) {
    ball->setTackled();
    advanceMs(299);
    EXPECT_TRUE(ball->checkTackled());
    advanceMs(1);
    EXPECT_FALSE(ball->checkTackled());
    advanceMs(-300);  // the stamp was cleared, not just outlived
    EXPECT_FALSE(ball->checkTackled());
}

TEST_F(BallTest, PreviousControllerFollowsTheHandOvers) {
    auto& a = addField({}, 100, 100);
    auto& b = addField({}, 200, 100);
    auto& c = addField({}, 300, 100);
    ball->setBallController(&a);
    ball->setBallController(nullptr);
    EXPECT_EQ(ball->previousBallController(), &a);
    ball->setBallController(&b);
    // Taking a free ball makes the new controller the previous one too. Only a direct hand-over,
    // as from b to c below, names the player who lost it.
    EXPECT_EQ(ball->previousBallController(), &b);
    ball->setBallController(&c);
    EXPECT_EQ(ball->previousBallController(), &b);
    ball->reset();
    EXPECT_EQ(ball->ballController(), nullptr);
    EXPECT_EQ(ball->previousBallController(), nullptr);
}

TEST_F(BallTest, AControllerLosesTheBallByDistanceOrHeightUnlessAKeeperHoldsIt) {
    collisions = false;
    auto& p = addField({}, 500, 500);
    // One unit inside the limit of 1.5 player widths; the translate below puts the ball one unit
    // outside it.
    placeBall(500 + 1.5 * p.width - 1, 500);
    ball->setBallController(&p);
    frames(1);
    EXPECT_EQ(ball->ballController(), &p);
    ball->translate(500 + 1.5 * p.width + 1, 500);
    frames(1);
    EXPECT_EQ(ball->ballController(), nullptr);

    ball->translate(500, 500);
    ball->setBallController(&p);
    // Straight up from the player's own spot, so the distance stays zero and only the height can
    // take the ball away.
    ball->shoot(0, 0, 150000);
    frames(3);
    EXPECT_GT(ball->height(), p.zHeight());
    EXPECT_EQ(ball->ballController(), nullptr);

    auto& k = addKeeper(600, 600, 0);
    // The ball is 400 units from the keeper on both axes, and he still keeps it.
    placeBall(1000, 1000);
    ball->setBallController(&k);
    ball->drop = false;
    frames(3);
    EXPECT_EQ(ball->ballController(), &k);
}

TEST_F(BallTest, WallBouncesReturnPartOfTheSpeed) {
    physic::Zone zone(529, 0, 312, 2748, 529, 88);
    zone.limit = 120;
    zone.registerBall(*ball);
    placeBall(2, 1000);
    ball->velocity().set(-1000, 200);
    EXPECT_EQ(zone.testCircle(), 0);
    // A bounce turns the component that hits the wall and keeps 0.6 of both: -1000 becomes 600 and
    // 200 becomes 120.
    EXPECT_DOUBLE_EQ(ball->velocity().x, 600);
    EXPECT_DOUBLE_EQ(ball->velocity().y, 120);
    double rad = ball->collisionRadius() / 4;
    EXPECT_DOUBLE_EQ(ball->position().x, 0 + rad - 0);
    // The ball also moves one frame along the wall at the reduced speed: 120 / 60 = 2, so y ends
    // at 1002.
    EXPECT_DOUBLE_EQ(ball->position().y, 1000 + 120 / 60.0);

    // The bouncing-walls booster fires the ball back at 2000.
    zone.WALL_BOUNCE = 1.5;
    placeBall(1368, 2000);
    ball->velocity().set(300, 400);
    zone.testCircle();
    // The ball came in at 500 (300 and 400), so 2000 is a set speed and not a share of the old
    // one.
    EXPECT_NEAR(ball->velocity().Length(), 2000, 1e-9);
    EXPECT_LT(ball->velocity().x, 0);

    // A ball over the crossbar rebounds off the board behind the goal.
    zone.WALL_BOUNCE = 0.4;
    placeBall(685, -140);
    ball->shoot(0, 0, 150000);
    for (int i = 0; i < 8; ++i) frames(1);
    ASSERT_GT(ball->height(), 10);
    ball->velocity().set(10, -500);
    // The rebound line moves back 15 units for each unit of height. At a height of 12 the ball
    // would be put at -180 + 2.24 = -177.76.
    ball->translate(685, -ball->height() * 15 + ball->collisionRadius() / 4);
    zone.testCircle();
    EXPECT_DOUBLE_EQ(ball->velocity().x, 6);
    EXPECT_DOUBLE_EQ(ball->velocity().y, 300);
}

TEST_F(BallTest, InsideAGoalTheRoofHoldsTheBall) {
    ball->shoot(0, 0, 150000);
    frames(10);
    ASSERT_GT(ball->height(), 8);
    ball->bounceZ(8);
    EXPECT_EQ(ball->height(), 8);
    // The lift is dropped along with the height, so the ball does not go on pushing up against the
    // roof.
    EXPECT_EQ(ball->altitude().lift(), 0);
}

TEST_F(BallTest, EveryKickIsAShotEventAndFieldPlayersKicksAreCounted) {
    int events = 0;
    ball->dispatcher.addEventListener(Ball::SHOT, [&](platform::Event&) { ++events; });
    auto& p = addField({}, 685, 1500);
    stats->registerGround({2748, ball->collisionRadius(), 525, 845});
    auto team = stats->registerTeam({"k", p.pData().id()}, 1);
    p.statsTeam = team;
    stats->resume();
    ball->setBallController(&p);
    ball->shoot(0, -100000, 0);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(ball->engaged);
    EXPECT_EQ(stats->getShots(team, false), 1);
    ball->setForce(10, 10);
    EXPECT_EQ(events, 2);
    // setForce raises the event but adds neither a shot here nor a sound below. The sound depends
    // on the lift: a flat kick plays BounceFloor, a lifted one Shoot.
    EXPECT_EQ(stats->getShots(team, false), 1);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"BounceFloor@1"}));
    ball->shoot(0, -100000, 70000);
    EXPECT_EQ(sounds->played.back(), "Shoot@1");
}

TEST_F(BallTest, NetworkAuthorityFollowsTheLatestControl) {
    physic::ByteBuffer peer;
    auto send = [&](double x, double y, int clock) {
        Ball other(gameplay::ViewFactory::ball(), nullptr, nullptr);
        other.translate(x, y);
        other.lastControlClock = clock;
        physic::ByteBuffer b;
        other.recordPhysic(b);
        // Writing leaves the position at the end of the record, so it is rewound before the ball
        // reads it.
        b.setPosition(0);
        ball->updatePhysic(b, 50);
    };
    placeBall(500, 500);
    ball->lastControlClock = 10;
    send(600, 500, 20);
    EXPECT_FALSE(ball->remoteControlled());  // networkActive is off
    ball->shoot(-10000, 0, 0);
    EXPECT_LT(ball->velocity().x, 0);

    ball->networkActive = true;
    placeBall(500, 500);
    send(600, 500, 20);
    EXPECT_TRUE(ball->remoteControlled());
    // The peer's ball is followed: 3 × d units per second toward its place on top of its velocity.
    EXPECT_DOUBLE_EQ(ball->velocity().x, 3 * 100);
    ball->clearVelocity();
    EXPECT_NE(ball->velocity().x, 0);  // local play cannot fight the peer's ball

    // Within 10 units of the peer's place the ball obeys local kicks again.
    placeBall(500, 500);
    send(505, 500, 20);
    ball->clearVelocity();
    EXPECT_EQ(ball->velocity().x, 0);

    send(600, 500, 5);  // an older control than ours: ours drives
    EXPECT_FALSE(ball->remoteControlled());
    ball->resetPhysic();
    // The reset also switches networking off and forgets both the control clock and the peer's
    // place, for which NaN means none.
    EXPECT_FALSE(ball->networkActive);
    EXPECT_EQ(ball->lastControlClock, -1);
    EXPECT_TRUE(std::isnan(ball->remotePosition().x));
}

TEST_F(BallTest, NetworkRecordBytes) {
    placeBall(123.9, -45.5);
    ball->velocity().set(1.5, -2);
    ball->lastControlClock = 258;
    physic::ByteBuffer b;
    ball->recordPhysic(b);
    // The record is 24 bytes, high byte first. The position is cut to whole numbers toward zero
    // (123.9 to 0x7b, -45.5 to -45), then come three floats, 1.5, -2 and 0, and the clock, 258 =
    // 0x0102.
    const std::vector<uint8_t> golden{0x00, 0x00, 0x00, 0x7b, 0xff, 0xff, 0xff, 0xd3, 0x3f, 0xc0, 0x00, 0x00,
                                      0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02};
    EXPECT_EQ(b.bytes(), golden);

    // A short record is dropped without reading past the message; the rest of it is skipped.
    ball->networkActive = true;
    // One byte short of the full 24.
    physic::ByteBuffer shortOne(std::vector<uint8_t>(golden.begin(), golden.begin() + 23));
    ball->updatePhysic(shortOne, 16);
    EXPECT_EQ(shortOne.bytesAvailable(), 0u);
    EXPECT_TRUE(std::isnan(ball->remotePosition().x));

    // Numbers no peer sends drop the record but keep the message aligned.
    auto withFloat = [&](size_t at, float v) {
        physic::ByteBuffer w(golden);
        w.setPosition(at);
        w.writeFloat(v);
        std::vector<uint8_t> bytes = w.bytes();
        // The extra byte stands for whatever follows in the message. One byte left after the read
        // shows that exactly 24 were consumed, even for a refused record.
        bytes.insert(bytes.end(), {0xaa});
        return physic::ByteBuffer(bytes);
    };
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        // These offsets are the record's three floats. 1e30 is finite, so a check for NaN and
        // infinity alone would let it through.
        for (size_t at : {8u, 12u, 16u}) {
            physic::ByteBuffer msg = withFloat(at, bad);
            ball->updatePhysic(msg, 16);
            EXPECT_EQ(msg.bytesAvailable(), 1u);
            EXPECT_FALSE(ball->remoteControlled());
            EXPECT_TRUE(std::isnan(ball->remotePosition().x));
        }
    }
}
