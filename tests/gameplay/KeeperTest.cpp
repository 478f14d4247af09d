#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/EngineFixture.h"
#include "physic/ByteBuffer.h"

using gameplay::Keeper;

namespace {
constexpr double PI = 3.141592653589793;
}  // namespace

class KeeperTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
        advanceMs(1000);
    }
    // The top keeper on the standard pitch, his catchable area the goal-side half of his box.
    Keeper& topKeeper(double dive = 5) {
        Keeper& k = addKeeper(685, 60, PI, true, dive);
        k.catchableArea = platform::Rectangle{385, 0, 600, 200};
        return k;
    }
    void ballAt(Keeper& k, double dy, double vx, double vy) {
        placeBall(k.position().x + 5, k.position().y + dy);
        ball->velocity().set(vx, vy);
    }
};

TEST_F(KeeperTest, CatchesBelow400AndParriesFrom400) {
    Keeper& k = topKeeper();
    ballAt(k, 10, 0, -399);
    k.collided(*ball);
    EXPECT_EQ(k.state(), "catch");
    EXPECT_EQ(ball->ballController(), &k);
    EXPECT_FALSE(ball->drop);
    EXPECT_FALSE(ball->visible());
    EXPECT_EQ(ball->velocity().Length(), 0);
    EXPECT_TRUE(draws->names().empty());

    Keeper& other = addKeeper(685, 2688, 0);
    other.catchableArea = platform::Rectangle{385, 2588, 600, 200};
    ball->reset();
    ballAt(other, -10, 0, 400);
    draws->scripted = {0.5};  // hard
    other.collided(*ball);
    EXPECT_EQ(draws->names(), std::vector<std::string>{"parry"});
    EXPECT_NE(other.state(), "catch");
    // A hard parry by the bottom keeper: 2F up the pitch on top of the ball's own speed.
    EXPECT_NEAR(ball->velocity().y, 400 - 2 * 400 * 60 / 120.0, 1e-9);
    EXPECT_NEAR(ball->velocity().x, 400 * 60 / 120.0, 1e-9);
}

TEST_F(KeeperTest, ParryForceIsCappedAndTimed) {
    Keeper& k = topKeeper();
    struct Case {
        double speed;
        double u;
        double dx, dy;  // the push on the ball's velocity
    };
    const double cap = 125000 / 120.0;
    const Case cases[] = {{3000, 0.1, cap, cap}, {3000, 0.3, cap, 2 * cap}, {1000, 0.1, 500, 500}};
    for (const Case& c : cases) {
        advanceMs(1000);
        ballAt(k, 10, 0, -c.speed);
        draws->scripted = {c.u};
        k.collided(*ball);
        EXPECT_NEAR(ball->velocity().x, c.dx, 1e-9) << c.speed << " " << c.u;
        EXPECT_NEAR(ball->velocity().y, -c.speed + c.dy, 1e-9) << c.speed << " " << c.u;
    }
    // Within 1000 ms of a parry: no parry, no dive.
    advanceMs(999);
    EXPECT_TRUE(k.hasJustBounced());
    EXPECT_FALSE(k.able("dive"));
    draws->clear();
    ballAt(k, 10, 0, -2000);
    k.collided(*ball);
    EXPECT_TRUE(draws->names().empty());
    EXPECT_EQ(ball->velocity().y, -2000);
    advanceMs(1);
    EXPECT_FALSE(k.hasJustBounced());
    EXPECT_TRUE(k.able("dive"));
}

TEST_F(KeeperTest, SlowBallsOutsideTheAreaAreWonByChance) {
    struct Case {
        double dive;
        double u;
        bool wins;
    };
    for (Case c : {Case{0, 0.49, true}, Case{0, 0.5, false}, Case{10, 0.999, true}}) {
        Keeper& k = addKeeper(685, 400, PI, true, c.dive);
        k.catchableArea = platform::Rectangle{385, 0, 600, 200};
        auto& mate = addField({}, 685, 430, true);
        ballAt(k, 10, 0, -100);
        ball->setBallController(&mate);
        draws->clear();
        draws->scripted = {c.u, 0.5, 0.25};
        k.collided(*ball);
        EXPECT_EQ(mate.checkTackled(), c.wins) << c.dive << " " << c.u;
        // The knock of the holder draws its own severity (a knock without a cause is always severe).
        std::vector<std::string> want{"hit"};
        if (c.wins) {
            want.push_back("knock");
            want.push_back("punt");
        } else {
            EXPECT_EQ(ball->velocity().y, -100);  // a slow ball outside the area is not stopped
        }
        EXPECT_EQ(draws->names(), want);
        if (c.wins) {
            EXPECT_EQ(k.state(), "shoot");
            EXPECT_EQ(k.clip().currentFrame(), 15);
            // A second win during the clearance neither restarts it nor draws a punt target.
            draws->clear();
            draws->scripted = {0.0};
            ball->drop = true;
            k.collided(*ball);
            EXPECT_EQ(draws->names(), std::vector<std::string>{"hit"});
            ball->drop = false;
            // Past 200 ms the punt goes down the pitch, spread across the area by the draw.
            advanceMs(200);
            EXPECT_FALSE(ball->visible());
            advanceMs(1);
            EXPECT_TRUE(ball->visible());
            EXPECT_GT(ball->velocity().y, 0);
            double aim = std::atan2(1000 - 400, 385 + 0.25 * 600 - 685);
            EXPECT_NEAR(std::atan2(ball->velocity().y, ball->velocity().x), aim, 1e-6);
            EXPECT_FALSE(ball->drop);
            advanceMs(501);
            EXPECT_TRUE(ball->drop);
            EXPECT_EQ(k.state(), "idle");
        }
        ball->reset();
    }
}

TEST_F(KeeperTest, TheUsersThrowAndTheClearanceToAMate) {
    Keeper& k = topKeeper();
    auto& mate = addField({}, 685, 900, true);
    ballAt(k, 10, 0, -100);
    k.collided(*ball);
    ASSERT_EQ(k.state(), "catch");
    EXPECT_TRUE(k.able("grab"));
    k.setState("grab");
    EXPECT_EQ(k.state(), "hPossess");

    // The user's throw: released past 550 ms, playable 500 ms after that.
    k.sC()->passTo(&mate);
    k.shoot();
    EXPECT_EQ(k.state(), "shoot");
    EXPECT_EQ(k.pendingTimers(), 1u);
    advanceMs(550);
    EXPECT_FALSE(ball->visible());
    advanceMs(1);
    EXPECT_TRUE(ball->visible());
    EXPECT_EQ(ball->ballController(), nullptr);
    EXPECT_GT(ball->velocity().y, 0);
    EXPECT_FALSE(ball->drop);
    advanceMs(500);
    EXPECT_FALSE(ball->drop);
    advanceMs(1);
    EXPECT_TRUE(ball->drop);
    EXPECT_EQ(k.pendingTimers(), 0u);

    // The AI's clearance to a mate: a cross, the ball playable after 500 ms, released after 150.
    ball->reset();
    k.idle();
    draws->clear();
    k.clearBall(&mate, 150);
    EXPECT_TRUE(draws->names().empty());
    EXPECT_EQ(k.pendingTimers(), 2u);
    advanceMs(151);
    EXPECT_GT(ball->altitude().applied, 0);
    advanceMs(350);
    EXPECT_TRUE(ball->drop);
}

TEST_F(KeeperTest, TheCatchGateLooksForAGrabLabel) {
    Keeper& k = topKeeper();
    EXPECT_TRUE(k.able("catch"));
    k.setState("lose");
    EXPECT_FALSE(k.able("catch"));
    k.setState("grab");  // "hPossess": the gate still opens, it looks for "grab"
    EXPECT_TRUE(k.able("catch"));
    EXPECT_FALSE(k.able("grab"));
    EXPECT_FALSE(k.able("anything"));
    EXPECT_FALSE(k.setState("grab"));  // already possessing
    EXPECT_FALSE(k.setState("idle"));
}

TEST_F(KeeperTest, DivesLast600MsInTheDiveBox) {
    Keeper& k = topKeeper();
    EXPECT_TRUE(k.setState("left"));
    EXPECT_EQ(k.state(), "left");
    EXPECT_EQ(k.cObject(), &k.diveBox());
    EXPECT_TRUE(k.isDiving());
    advanceMs(599);
    EXPECT_TRUE(k.isDiving());
    advanceMs(1);
    EXPECT_FALSE(k.isDiving());
    EXPECT_EQ(k.cObject(), &k.diveBox());  // until idle or run
    k.idle();
    EXPECT_EQ(k.cObject(), &k.idleBox());
    EXPECT_DOUBLE_EQ(k.idleBox().bounds.width, 68.5 / 4);
    EXPECT_DOUBLE_EQ(k.diveBox().bounds.width, 0.8 * 68.5);
}

TEST_F(KeeperTest, RunningClipsAndSpeedFollowTheFacing) {
    Keeper& bottom = addKeeper(685, 2688, 0);
    Keeper& top = addKeeper(685, 60, PI, true);
    struct Case {
        Keeper* k;
        double vy;
        const char* label;
    };
    for (Case c : {Case{&bottom, -100, "vRunning"}, Case{&bottom, 100, "vRunning2"},
                   Case{&top, 100, "vRunning"}, Case{&top, -100, "vRunning2"}}) {
        c.k->velocity().set(10, c.vy);
        c.k->run();
        EXPECT_EQ(c.k->state(), c.label) << c.vy;
    }
    bottom.velocity().set(100, 10);
    bottom.run();
    EXPECT_EQ(bottom.state(), "hRunning");

    double s = bottom.keeperData().speed();
    bottom.velocity().set(0, 100);  // toward his own line
    EXPECT_DOUBLE_EQ(bottom.getRunForce(), 1.2 * s);
    bottom.rotate(0.3);  // turned toward the ball: judged like a top keeper
    EXPECT_DOUBLE_EQ(bottom.getRunForce(), s);
    bottom.resetRotation();
    EXPECT_DOUBLE_EQ(bottom.getRunForce(), 1.2 * s);
    EXPECT_DOUBLE_EQ(1 / bottom.clip().frameRate(), std::min(15.0, s / 1400 * 15));
}

TEST_F(KeeperTest, NetworkRecordBytesAndNoDestination) {
    Keeper& k = addKeeper(123.9, -45.5, 0);
    k.setDestination(300, -45.5, 1500, 1500);
    ball->drop = true;
    physic::ByteBuffer b;
    k.recordPhysic(b);
    ASSERT_EQ(b.length(), 30u);
    const std::vector<uint8_t> golden{0x00, 0x00, 0x00, 0x7b, 0xff, 0xff, 0xff, 0xd3, 0x00, 0x00,
                                      0x00, 0x00, 0x44, 0xbb, 0x80, 0x00, 0x44, 0xbb, 0x80, 0x00,
                                      0x43, 0x96, 0x00, 0x00, 0xc2, 0x36, 0x00, 0x00, 0x01, 0x00};
    EXPECT_EQ(b.bytes(), golden);
    EXPECT_EQ(k.remoteForce().x, 0);

    // The peer holds the ball's authority: its keeper's walk is followed.
    // A speed that a 32-bit float does not hold exactly still reads as the base walk.
    Keeper& peer = addKeeper(685, 2688, 0, false, 5, 1, 0.777);
    ASSERT_NE(static_cast<double>(static_cast<float>(peer.keeperData().speed())), peer.keeperData().speed());
    ball->networkActive = true;
    ball->lastControlClock = 1;
    {
        gameplay::Ball other(gameplay::ViewFactory::ball(), nullptr, nullptr);
        other.translate(ball->position().x + 50, ball->position().y);
        other.lastControlClock = 5;
        physic::ByteBuffer bb;
        other.recordPhysic(bb);
        bb.setPosition(0);
        ball->updatePhysic(bb, 16);
    }
    ASSERT_TRUE(ball->remoteControlled());
    auto record = [&](float fx, float dx, float dy, bool droppable, bool holds) {
        physic::ByteBuffer r;
        r.writeInt(0);
        r.writeInt(0);
        r.writeInt(0);
        r.writeFloat(fx);
        r.writeFloat(fx);
        r.writeFloat(dx);
        r.writeFloat(dy);
        r.writeBoolean(droppable);
        r.writeBoolean(holds);
        r.setPosition(0);
        return r;
    };
    float speed = static_cast<float>(peer.keeperData().speed());
    auto r1 = record(speed, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
                     true, false);
    peer.updatePhysic(r1, 16);
    EXPECT_TRUE(peer.remoteFlag());
    frames(1);
    EXPECT_EQ(peer.velocity().Length(), 0);  // no destination, no steering
    auto r2 = record(speed, 500, 2688, false, true);
    peer.updatePhysic(r2, 16);
    EXPECT_EQ(ball->ballController(), &peer);
    EXPECT_FALSE(ball->drop);
    frames(1);
    EXPECT_LT(peer.velocity().x, 0);
    // Local AI steering is ignored while the peer drives him.
    peer.setDestination(685, 2000, 1500, 1500);
    EXPECT_EQ(peer.destination().y, 2688);
    // The next droppable record hands the ball back.
    auto r3 = record(speed, 500, 2688, true, false);
    peer.updatePhysic(r3, 16);
    EXPECT_EQ(ball->ballController(), nullptr);
    EXPECT_TRUE(ball->drop);
    EXPECT_FALSE(peer.remoteFlag());

    // Short and infinite records are dropped.
    physic::ByteBuffer shortOne(std::vector<uint8_t>(golden.begin(), golden.begin() + 29));
    peer.updatePhysic(shortOne, 16);
    EXPECT_EQ(shortOne.bytesAvailable(), 0u);
    auto bad = record(std::numeric_limits<float>::infinity(), 1, 1, false, true);
    peer.updatePhysic(bad, 16);
    EXPECT_NE(ball->ballController(), &peer);
}
