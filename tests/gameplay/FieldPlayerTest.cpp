#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/EngineFixture.h"
#include "model/GameData.h"
#include "physic/ByteBuffer.h"

using enginetest::FieldStats;
using gameplay::FieldPlayer;

namespace {
constexpr double PI = 3.141592653589793;
// A duel draw u gives r = trunc(u * 100 - 50).
constexpr double R0 = 0.5;       // r = 0
constexpr double R_UP = 0.52;    // r = 2
constexpr double R_DOWN = 0.47;  // r = -3
FieldStats strong(double s) {
    FieldStats f;
    f.strength = s;
    return f;
}
}  // namespace

class FieldPlayerTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
        advanceMs(1000);  // stamps at exactly 0 ms would not count
    }
    // The ball at rest (or moving) right in front of the player, inside his reach.
    void ballAt(gameplay::Player& p, double dy, double vx = 0, double vy = 0) {
        placeBall(p.position().x, p.position().y + dy);
        ball->velocity().set(vx, vy);
    }
};

TEST_F(FieldPlayerTest, SizesComeFromTheFigure) {
    auto& p = addField({}, 500, 500);
    EXPECT_DOUBLE_EQ(p.width, 59);
    EXPECT_DOUBLE_EQ(p.defaultBox().bounds.width, 29.5);
    EXPECT_DOUBLE_EQ(p.defaultBox().bounds.height, 15);
    EXPECT_DOUBLE_EQ(p.controlBox().bounds.width, 88.5);
    EXPECT_DOUBLE_EQ(p.tackleBox().bounds.height, 45);
    EXPECT_DOUBLE_EQ(p.tackleRange(), 2.5 * 59);
    EXPECT_EQ(p.zHeight(), 7);
    ASSERT_NE(p.playerName(), nullptr);
    EXPECT_EQ(p.playerName()->text, "Tomas");
}

TEST_F(FieldPlayerTest, ControlTakesBallsBelow1200) {
    struct Case {
        double speed;
        bool controls;
    };
    for (Case c : {Case{1199, true}, Case{1200, false}}) {
        auto& p = addField({}, 500 + 200 * players.size(), 500);
        ballAt(p, 10, 0, -c.speed);
        ball->setBallController(nullptr);
        draws->scripted = {0.99};  // the rebound chance fails
        p.collided(*ball);
        EXPECT_EQ(ball->ballController() == &p, c.controls) << c.speed;
        if (c.controls) {
            // The dribble: the ball is kicked toward a point two figure heights ahead.
            EXPECT_NEAR(ball->velocity().y, -p.params().control / 120, 1e-9);
            EXPECT_EQ(p.cObject(), &p.controlBox());
        }
    }
}

TEST_F(FieldPlayerTest, AFastBallRebondsOnFirstContactByStrength) {
    auto& p = addField(strong(5), 500, 500);  // resistance 0.8 * 75 / 150 = 0.4
    ballAt(p, 10, 0, -1500);
    draws->scripted = {0.39};
    p.collided(*ball);
    EXPECT_TRUE(p.hasJustBounced());
    EXPECT_GT(ball->velocity().y, 0);
    EXPECT_EQ(draws->names(), std::vector<std::string>{"rebound"});
    // Still in contact: no second rebound, and no control while the flag holds.
    draws->clear();
    ball->velocity().set(0, -100);
    p.collided(*ball);
    EXPECT_TRUE(draws->names().empty());
    EXPECT_EQ(ball->ballController(), nullptr);
    p.noCollision();
    EXPECT_FALSE(p.hasJustBounced());

    // A ball farther than the standard box's width makes no draw at all.
    ballAt(p, 40, 0, -1500);
    p.collided(*ball);
    EXPECT_TRUE(draws->names().empty());
    p.noCollision();
    ballAt(p, 10, 0, -1500);
    draws->scripted = {0.4};
    p.collided(*ball);
    EXPECT_FALSE(p.hasJustBounced());
}

TEST_F(FieldPlayerTest, SlideTackleStartsBelow800AndLasts1000Ms) {
    auto& p = addField({}, 500, 500);
    ballAt(p, -300, 800, 0);
    p.tackle(0, -1);
    EXPECT_NE(p.state(), "tackle");
    ballAt(p, -300, 799, 0);
    p.tackle(0, -1);
    EXPECT_EQ(p.state(), "tackle");
    // The ball is stopped dead wherever it is; the slide starts at F / 6 units per second.
    EXPECT_EQ(ball->velocity().Length(), 0);
    double f = 2667 + 0.6666 * p.pData().tackleForce();
    EXPECT_NEAR(p.velocity().Length(), f / 6, 1e-9);
    EXPECT_EQ(p.cObject(), &p.tackleBox());
    EXPECT_EQ(p.body().friction, 0.1);
    EXPECT_EQ(sounds->count("Tackle@1"), 1u);
    advanceMs(999);
    EXPECT_TRUE(p.checkTackling());
    advanceMs(1);
    EXPECT_FALSE(p.checkTackling());
    EXPECT_EQ(p.tackleTs(), -1);

    // A ball too high for the player refuses the tackle.
    auto& q = addField({}, 900, 500);
    ballAt(q, -300);
    ball->shoot(0, 0, 150000);
    frames(3);
    ball->clearVelocity();
    q.tackle(0, -1);
    EXPECT_NE(q.state(), "tackle");
}

TEST_F(FieldPlayerTest, TheSlideKicksTheBallOnce) {
    auto& p = addField({}, 500, 500);
    ballAt(p, -300);
    p.tackle(0, -1);
    frames(1);
    ballAt(p, -10);
    p.collided(*ball);
    EXPECT_TRUE(ball->checkTackled());
    double kick = 2 * p.pData().tackleShootForce() / 120;
    EXPECT_NEAR(ball->velocity().Length(), kick, 1e-6);
    ball->clearVelocity();
    p.collided(*ball);
    EXPECT_EQ(ball->velocity().Length(), 0);
}

TEST_F(FieldPlayerTest, KnockTimeline) {
    auto& p = addField(strong(5), 500, 500);
    auto& cause = addField(strong(5), 520, 500);
    draws->scripted = {R0};  // equal strength, r = 0: severe
    p.setTackled(&cause);
    EXPECT_EQ(p.injuryTime(), 2250);
    EXPECT_TRUE(p.collidedPlayer());
    struct Step {
        double ms;  // since the knock
        bool down;
        const char* pose;
    };
    double t = 0;
    for (Step s : {Step{0, true, "down"}, Step{2025, true, "down"}, Step{2026, true, "crouch"},
                   Step{2249, true, "crouch"}, Step{2250, false, nullptr}}) {
        advanceMs(s.ms - t);
        t = s.ms;
        EXPECT_EQ(p.checkTackled(), s.down) << s.ms;
        if (s.pose) {
            EXPECT_EQ(p.state(), s.pose) << s.ms;
        }
    }
    EXPECT_EQ(p.tackledTs(), -1);

    // A knocked-down player takes no run force, starts no tackle and drops his shot.
    draws->scripted = {R0};
    p.setTackled(nullptr);
    p.setForce(1, 0);
    EXPECT_EQ(p.velocity().Length(), 0);
    p.sC()->startShoot(0, 0);
    p.sC()->endShoot(0, -100);
    p.shoot();
    EXPECT_FALSE(p.sC()->prepareShoot);
    EXPECT_EQ(p.sC()->fireZ(), 0);
}

TEST_F(FieldPlayerTest, KnockSeverityTable) {
    struct Case {
        const char* what;
        double mine, theirs;
        double u;
        bool robotCause;
        bool noCause;
        int injury;
    };
    const Case cases[] = {
        {"equal strength, r = 0: severe", 5, 5, R0, false, false, 2250},
        {"weaker cause, r = 0: light", 5, 4, R0, false, false, 1000},
        {"weaker cause lifted by r to equal: severe", 5, 4.8667, R_UP, false, false, 2250},
        {"stronger cause pulled under by r: light", 5, 5.1, R_DOWN, false, false, 1000},
        {"a robot always knocks down", 10, 0, R0, true, false, 2250},
        {"no cause: always severe", 10, 0, 0.01, false, true, 2250},
    };
    for (const Case& c : cases) {
        auto& p = addField(strong(c.mine), 100 + 100 * players.size(), 500);
        FieldStats cs = strong(c.theirs);
        if (c.robotCause) cs.name = model::GameData::robot()[0];
        auto& cause = addField(cs, 100 + 100 * players.size(), 600, true);
        draws->scripted = {c.u};
        p.setTackled(c.noCause ? nullptr : &cause);
        EXPECT_EQ(p.injuryTime(), c.injury) << c.what;
    }
}

TEST_F(FieldPlayerTest, ALightKnockShieldsFor1000Ms) {
    auto& p = addField(strong(5), 500, 500);
    auto& cause = addField(strong(0), 520, 500, true);
    draws->scripted = {R0};
    p.setTackled(&cause);
    EXPECT_EQ(p.injuryTime(), 1000);
    EXPECT_FALSE(p.checkTackled());  // free at once
    advanceMs(500);
    frames(1);  // the flag of the first knock is gone after the frame
    EXPECT_FALSE(p.collidedPlayer());
    draws->clear();
    p.setTackled(&cause);
    EXPECT_TRUE(draws->names().empty());  // no second knock...
    EXPECT_TRUE(p.collidedPlayer());      // ...but no control of the ball this frame either
    ballAt(p, 10);
    p.collided(*ball);
    EXPECT_EQ(ball->ballController(), nullptr);
    advanceMs(1000 - 500 - 1000.0 / 60);
    EXPECT_FALSE(p.checkTackled());
    EXPECT_NE(p.tackledTs(), -1);
    advanceMs(1);
    p.checkTackled();
    EXPECT_EQ(p.tackledTs(), -1);
}

TEST_F(FieldPlayerTest, SlideTacklesKnockTeamMatesButGiantsDoNot) {
    auto& slider = addField({}, 500, 500);
    auto& mate = addField({}, 500, 490);
    ballAt(slider, -300);
    slider.tackle(0, -1);
    EXPECT_TRUE(slider.tackles(mate, mate.defaultBox()));
    slider.clip().gotoLabelAndPlay("running");
    EXPECT_FALSE(slider.tackles(mate, mate.defaultBox()));  // a normal size only knocks while sliding

    slider.params().body = 2;
    EXPECT_FALSE(slider.tackles(mate, mate.defaultBox()));
    auto& opponent = addField({}, 505, 480, true);
    EXPECT_TRUE(slider.tackles(opponent, opponent.defaultBox()));
    EXPECT_EQ(sounds->count("Tackle@1"), 2u);  // the slide and the giant's touch
}

TEST_F(FieldPlayerTest, ShovesAndControlDuelsByStrength) {
    struct Case {
        const char* what;
        double mine, theirs;
        double u;
        bool shoved;
    };
    const Case cases[] = {
        {"weaker is shoved", 4, 5, R0, true},
        {"equal strength, r = 0: not shoved", 5, 5, R0, false},
        {"equal strength, r = 2: shoved", 5, 5, R_UP, true},
    };
    for (const Case& c : cases) {
        auto& p = addField(strong(c.mine), 200 + 200 * players.size(), 500);
        auto& q = addField(strong(c.theirs), p.position().x + 10, 500, true);
        draws->scripted = {c.u};
        p.collided(q);
        EXPECT_EQ(p.collidedPlayer(), c.shoved) << c.what;
        EXPECT_NEAR(p.position().distance(q.position()), c.shoved ? p.defaultBox().bounds.width : 10, 1e-9)
            << c.what;
    }

    // A clamped player does not duel at all.
    auto& walled = addField(strong(0), 30, 900);
    auto& pusher = addField(strong(10), 40, 900, true);
    walled.collidedWall(1, math::Vector2D(0, 0), math::Vector2D(0, 2748));
    draws->clear();
    walled.collided(pusher);
    EXPECT_TRUE(draws->names().empty());
    EXPECT_FALSE(walled.collidedPlayer());

    // The control duel is lost only when the holder's strength plus r is strictly above.
    auto& holder = addField(strong(5), 1000, 1000, true);
    auto& challenger = addField(strong(5), 1000, 1040);
    placeBall(1000, 1025);
    ball->setBallController(&holder);
    draws->scripted = {R0};
    challenger.collided(*ball);
    EXPECT_EQ(ball->ballController(), &challenger);
    ball->setBallController(&holder);
    challenger.noCollision();
    draws->scripted = {0.515};  // r = 1
    challenger.collided(*ball);
    EXPECT_EQ(ball->ballController(), &holder);
}

TEST_F(FieldPlayerTest, AContactEndsTheSameWhicheverPlayerIsHandledFirst) {
    // Two overlapping opponents of equal strength, every draw r = 2: each side on its own is shoved
    // (5 < 5 + 2) and a knock is severe. Registered either way round, the pair must end the same.
    struct Outcome {
        bool pMoved, qMoved, qKnocked;
    };
    struct Case {
        const char* what;
        bool pSlides;
        Outcome expected;
    };
    const Case cases[] = {
        {"a strength duel", false, {true, true, false}},
        // The slider's own shove must not carry him out of reach of the tackle he is making.
        {"a slide into a shove", true, {true, false, true}},
    };
    const math::Vector2D pAt(500, 500), qAt(510, 501);
    for (const Case& c : cases) {
        for (int order = 0; order < 2; ++order) {
            auto& p = addField(strong(5), pAt.x, pAt.y);
            auto& q = addField(strong(5), qAt.x, qAt.y, true);
            if (c.pSlides) {
                ballAt(p, -300);
                p.tackle(0, -1);
                ASSERT_TRUE(p.checkTackling());
                p.clearVelocity();
            }
            physic::CollisionChecker pair;
            pair.addObject(order == 0 ? static_cast<gameplay::Player*>(&p) : &q);
            pair.addObject(order == 0 ? static_cast<gameplay::Player*>(&q) : &p);
            draws->scripted = {R_UP, R_UP};
            pair.update();
            const std::string at = std::string(c.what) + (order == 0 ? ", p first" : ", q first");
            const double w = p.defaultBox().bounds.width;
            // A shove moves a player straight away from where the contact found the other, out to w.
            EXPECT_NEAR(p.position().distance(c.expected.pMoved ? qAt : pAt) - (c.expected.pMoved ? w : 0), 0,
                        1e-9)
                << at;
            EXPECT_NEAR(q.position().distance(c.expected.qMoved ? pAt : qAt) - (c.expected.qMoved ? w : 0), 0,
                        1e-9)
                << at;
            EXPECT_EQ(p.collidedPlayer(), c.expected.pMoved) << at;
            EXPECT_EQ(q.collidedPlayer(), c.expected.qMoved || c.expected.qKnocked) << at;
            EXPECT_EQ(q.tackledTs() >= 0, c.expected.qKnocked) << at;
        }
    }
}

TEST_F(FieldPlayerTest, TeamMatesAndNearerHoldersKeepTheBall) {
    auto& a = addField({}, 500, 500);
    auto& mate = addField({}, 500, 540);
    ballAt(a, 20);
    ball->setBallController(&mate);
    mate.translate(500, 560);
    mate.collided(*ball);  // (mate keeps it: he is its controller)
    ball->setBallController(&mate);
    a.collided(*ball);
    EXPECT_EQ(ball->ballController(), &mate);

    // A nearer opponent holds it: no take-over, no kick.
    auto& opp = addField({}, 500, 525, true);
    ball->setBallController(&opp);
    ball->clearVelocity();
    draws->clear();
    a.collided(*ball);
    EXPECT_EQ(ball->ballController(), &opp);
    EXPECT_EQ(ball->velocity().Length(), 0);
    EXPECT_TRUE(draws->names().empty());
}

TEST_F(FieldPlayerTest, APushKeepsThePlayerOffTheBallFor200Ms) {
    auto& p = addField({}, 500, 500);
    ballAt(p, 10);
    p.collided(*ball);
    ASSERT_EQ(ball->ballController(), &p);
    p.pushBall(PI / 2);
    EXPECT_EQ(ball->ballController(), nullptr);
    EXPECT_NEAR(ball->velocity().y, -70000 / 120.0, 1e-9);
    ball->clearVelocity();
    advanceMs(199);
    p.collided(*ball);
    EXPECT_EQ(ball->ballController(), nullptr);
    advanceMs(1);
    p.collided(*ball);
    EXPECT_EQ(ball->ballController(), &p);
    p.pushBall(0);  // only the controller pushes
    ball->setBallController(nullptr);
    ball->clearVelocity();
    p.pushBall(0);
    EXPECT_EQ(ball->velocity().Length(), 0);
}

TEST_F(FieldPlayerTest, ShotsLiftOnlyLowBalls) {
    for (double h : {2.0, 3.0}) {  // zHeight 7: a third is 2.33
        auto& p = addField({}, 300 + 300 * players.size(), 500);
        ballAt(p, 10);
        ball->setBallController(&p);
        p.sC()->startShoot(0, 0);
        p.sC()->endShoot(0, -150);
        p.sC()->setForces(p.pData().shootForce(), 0, 75000);
        // One frame after a lift a, the ball stands at a × 0.953 / 12 - 0.9.
        ball->shoot(0, 0, (h + 0.9) * 12 / 0.953 * 3000);
        frames(1);
        ASSERT_NEAR(ball->height(), h, 1e-9);
        ball->clearVelocity();
        ball->setBallController(&p);
        p.shoot();
        EXPECT_EQ(p.state(), "shoot");
        EXPECT_EQ(ball->altitude().applied, h < 7.0 / 3 ? 75000 / 3000.0 : 0) << h;
        EXPECT_TRUE(p.checkHasJustShooted());
        advanceMs(399);
        EXPECT_TRUE(p.checkHasJustShooted());
        advanceMs(1);
        EXPECT_FALSE(p.checkHasJustShooted());
        EXPECT_EQ(p.shootedTs(), -1);
    }
}

TEST_F(FieldPlayerTest, TheSidesBallControllerIsWhoeverTouchedLast) {
    auto& a = addField({}, 300, 500);
    auto& b = addField({}, 600, 500);
    EXPECT_EQ(a.ballController(), &a);
    EXPECT_EQ(b.ballController(), &b);
    ballAt(b, 10);
    ball->setBallController(&b);
    b.shoot();
    EXPECT_EQ(a.ballController(), &b);
}

TEST_F(FieldPlayerTest, AFrozenPlayerHoldsStillAndOnlyRebounds) {
    auto& p = addField({}, 500, 500);
    p.velocity().set(100, 0);
    p.params().frost = true;
    frames(3);
    EXPECT_EQ(p.position().x, 500);
    EXPECT_EQ(p.clip().frameRate(), 0);
    ballAt(p, 10, 0, -100);
    p.collided(*ball);
    EXPECT_EQ(ball->ballController(), nullptr);
    p.noCollision();
    draws->scripted = {0.0};
    ballAt(p, 10, 0, -100);
    p.collided(*ball);
    EXPECT_TRUE(p.hasJustBounced());
    p.params().frost = false;
    frames(1);
    EXPECT_GT(p.position().x, 500);  // on with the velocity he had
}

TEST_F(FieldPlayerTest, RunningFramesFollowTheSpeed) {
    auto& p = addField({}, 500, 1000);
    for (int i = 0; i < 60; ++i) {
        p.setForce(0, -1);
        frames(1);
    }
    // Top speed F / 6 after the step; the clip runs at the speed the kick gives × 0.0375 frames a second.
    EXPECT_NEAR(p.speed(), p.params().run / 6, 1);
    EXPECT_EQ(p.state(), "running");
    p.clip().setFrameRate(1);
    p.setForceWithPower(0, -1, 300);
    EXPECT_NEAR(1 / p.clip().frameRate(), std::min(15.0, p.speed() * 0.0375), 1e-9);
    EXPECT_LT(p.speed() * 0.0375, 15);
    EXPECT_NEAR(p.currentAngle, PI / 2, 1e-9);
    EXPECT_NEAR(p.angle(), 0, 1e-9);
    p.setState("glory");
    p.setForce(1, 0);
    EXPECT_EQ(p.state(), "glory");
    p.setState("lose");
    EXPECT_EQ(p.state(), "lose");
    for (int i = 0; i < 60; ++i) frames(1);
    EXPECT_EQ(p.state(), "idle");
}

class FieldPlayerNetwork : public FieldPlayerTest {
  protected:
    std::vector<uint8_t> recordOf(double x, double y, int frame, float fx, float fy, bool holds) {
        physic::ByteBuffer b;
        b.writeInt(static_cast<int32_t>(x));
        b.writeInt(static_cast<int32_t>(y));
        b.writeInt(frame);
        b.writeFloat(fx);
        b.writeFloat(fy);
        b.writeBoolean(holds);
        return b.bytes();
    }
};

TEST_F(FieldPlayerNetwork, RecordBytesAndRoundTrip) {
    auto& p = addField({}, 123.9, -45.5);
    p.force.set(1.5, -2);
    ball->setBallController(&p);
    physic::ByteBuffer b;
    p.recordPhysic(b);
    const std::vector<uint8_t> golden{0x00, 0x00, 0x00, 0x7b, 0xff, 0xff, 0xff, 0xd3, 0x00, 0x00, 0x00,
                                      0x00, 0x3f, 0xc0, 0x00, 0x00, 0xc0, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(b.bytes(), golden);
    EXPECT_EQ(p.force.x, 0);  // a player not driven since sends a zero force

    auto& peer = addField({}, 500, 500);
    ball->setBallController(nullptr);
    physic::ByteBuffer in(recordOf(600, 500, 5, 1500, 0, false));
    peer.updatePhysic(in, 16);
    EXPECT_EQ(in.bytesAvailable(), 0u);
    EXPECT_TRUE(peer.isRemoteControlled());
    // With no frame between the messages he chases the received place, twice as fast from 200 away.
    EXPECT_EQ(peer.remoteForce().x, peer.params().run * 1.5);
    EXPECT_NEAR(peer.remoteForce().y, 0, 1e-9);
    EXPECT_EQ(peer.state(), "running");  // frame 5 is in "running"
    // While the peer drives him he refuses local forces and knocks.
    peer.setForce(0, 1);
    EXPECT_EQ(peer.velocity().y, 0);
    draws->clear();
    peer.setTackled(nullptr);
    EXPECT_TRUE(draws->names().empty());
    EXPECT_FALSE(peer.checkTackled());

    peer.resetPhysic();
    EXPECT_FALSE(peer.isRemoteControlled());
    peer.remoteControlled = false;  // the local device's own player only keeps the force
    physic::ByteBuffer mine(recordOf(600, 500, 5, 1500, 0, false));
    peer.updatePhysic(mine, 50);
    EXPECT_EQ(peer.position().x, 500);
}

TEST_F(FieldPlayerNetwork, ExtrapolationStepsFollowTheMessageSpacing) {
    struct Case {
        uint32_t deltaTs;
        int steps;
    };
    for (Case c : {Case{16, 0}, Case{33, 1}, Case{34, 2}, Case{50, 3}, Case{2000, 30}}) {
        auto& peer = addField({}, 500, 500);
        physic::ByteBuffer in(recordOf(700, 500, 0, 600, 0, false));
        peer.updatePhysic(in, c.deltaTs);
        // The same steps by hand: each adds F/6 to the speed, then friction halves it.
        double x = 700, v = 0;
        for (int i = 0; i < c.steps; ++i) {
            v = (v + 600 / 6.0) * 0.5;
            x += v / 60;
        }
        double d = x - 500;
        EXPECT_NEAR(peer.remoteForce().x, peer.params().run * (1 + std::min(d / 200, 1.0)), 1e-6)
            << c.deltaTs;
        EXPECT_EQ(peer.position().x, 500) << c.deltaTs;  // shown where he was
    }
}

TEST_F(FieldPlayerNetwork, BadRecordsAreDropped) {
    auto& peer = addField({}, 500, 500);
    auto golden = recordOf(600, 500, 5, 1500, 0, true);

    physic::ByteBuffer shortOne(std::vector<uint8_t>(golden.begin(), golden.begin() + 20));
    peer.updatePhysic(shortOne, 16);
    EXPECT_EQ(shortOne.bytesAvailable(), 0u);
    EXPECT_FALSE(peer.isRemoteControlled());

    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(), 1e20f}) {
        auto bytes = recordOf(600, 500, 5, bad, 0, true);
        bytes.push_back(0x55);
        physic::ByteBuffer in(bytes);
        peer.updatePhysic(in, 16);
        EXPECT_EQ(in.bytesAvailable(), 1u);  // the message stays aligned
        EXPECT_FALSE(peer.isRemoteControlled());
    }
    physic::ByteBuffer far(recordOf(5e6, 500, 5, 1500, 0, true));
    peer.updatePhysic(far, 16);
    EXPECT_FALSE(peer.isRemoteControlled());

    // A stamp that went backwards is ignored.
    physic::ByteBuffer back(recordOf(600, 500, 5, 1500, 0, true));
    peer.updatePhysic(back, static_cast<uint32_t>(-16));
    EXPECT_FALSE(peer.isRemoteControlled());

    // A frame outside the clip leaves the pose alone but the rest of the record counts.
    physic::ByteBuffer odd(recordOf(600, 500, 999, 1500, 0, true));
    peer.updatePhysic(odd, 16);
    EXPECT_TRUE(peer.isRemoteControlled());
    EXPECT_TRUE(peer.state().empty());
    EXPECT_EQ(peer.remoteForce().x, peer.params().runOwned * 1.5);
}
