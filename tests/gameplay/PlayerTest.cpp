/*
 * Drives players through an engine fixture whose clock and frames the tests step by hand, then
 * reads back parameters, name tag, collision state, pass destination, wall position and clip rate.
 * Parameters are built from a record, with effects applied in turn on top, so the first test logs
 * the effects' calls to tell a rebuild from an in-place change. The other tests add players with
 * addField() or addKeeper(), touch them directly and call frames() where a state has to expire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/EngineFixture.h"
#include "gameplay/PlayerParams.h"
#include "gameplay/token/IBooster.h"

using enginetest::FieldStats;
using gameplay::PlayerParams;

namespace {
// An effect that writes down its turn and changes the run force.
class Effect : public gameplay::IBooster {
  public:
    Effect(std::vector<std::string>& log, std::string name, double factor)
        : _log(log), _name(std::move(name)), _factor(factor) {}
    // The frost flag is assigned, not or-ed, so the last effect applied decides it: an effect
    // other than "freeze" running after the freeze would clear it again.
    void transform(PlayerParams& p) override {
        _log.push_back(_name);
        p.run *= _factor;
        p.frost = _name == "freeze";
    }

  private:
    // Held by reference so that several effects write into one list and their relative order
    // shows; the list must outlive them.
    std::vector<std::string>& _log;
    std::string _name;
    double _factor;
};
}  // namespace

class PlayerTest : public enginetest::EngineTest {
  protected:
    // The base runs first, so its set-up cannot undo the two changes made here.
    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
        advanceMs(1000);
    }
};

TEST_F(PlayerTest, ParametersAreRebuiltFromTheRecordAndEveryEffect) {
    auto record = enginetest::fieldRecord();
    std::vector<std::string> log;
    Effect giant(log, "giant", 2), freeze(log, "freeze", 0);
    PlayerParams p(*record);
    const double run = record->speed();
    EXPECT_EQ(p.run, run);
    EXPECT_EQ(p.control, record->controlBallForce());
    EXPECT_EQ(p.z, record->height());
    EXPECT_EQ(p.type, PlayerParams::FIELD_PLAYER);
    EXPECT_TRUE(std::isnan(p.tackleShoot));
    p.addEffect(&giant);
    p.addEffect(&giant);  // once only
    EXPECT_EQ(p.run, 2 * run);
    p.addEffect(&freeze);
    // The first add logs "giant", the repeated add logs nothing, and adding the freeze applies
    // both again: giant, then freeze.
    EXPECT_EQ(log, (std::vector<std::string>{"giant", "giant", "freeze"}));
    EXPECT_TRUE(p.frost);
    p.removeEffect(&giant);  // rebuilt from the record, the freeze alone applied
    EXPECT_EQ(p.run, 0);
    EXPECT_TRUE(p.frost);
    log.clear();
    Effect absent(log, "absent", 5);
    // Removing an effect that was not added must not trigger a rebuild, which would have logged
    // the freeze.
    p.removeEffect(&absent);
    EXPECT_TRUE(log.empty());
    p.removeEffect(&freeze);
    // The freeze multiplied the run force by 0, which no division could undo; the old value
    // returns because it is read from the record again.
    EXPECT_EQ(p.run, run);
    EXPECT_FALSE(p.frost);

    // Zombies and robots tackle at 70 % a frame, again after every rebuild.
    PlayerParams robot(*record, true);
    EXPECT_EQ(robot.tackleProba, 70);
    robot.addEffect(&freeze);
    robot.removeEffect(&freeze);
    EXPECT_EQ(robot.tackleProba, 70);

    auto keeper = enginetest::keeperRecord();
    PlayerParams k(*keeper);
    EXPECT_EQ(k.type, PlayerParams::KEEPER_PLAYER);
    EXPECT_EQ(k.diveForce, keeper->diveForce());
}

TEST_F(PlayerTest, NameTagsSkipGenericNames) {
    struct Case {
        const char* name;
        bool tag;
    };
    // "player one" keeps its tag although it contains "player", so a plain search for that word
    // would not do.
    for (Case c : {Case{"Tomas", true}, Case{"super player", false}, Case{"player one", true}}) {
        FieldStats s;
        s.name = c.name;
        auto& p = addField(s, 500, 500);
        EXPECT_EQ(p.playerName() != nullptr, c.tag) << c.name;
    }
}

TEST_F(PlayerTest, CollisionMemoryAndPassDestination) {
    auto& p = addField({}, 500, 500);
    auto& q = addField({}, 900, 900, true);
    EXPECT_EQ(p.collisionState(), 0u);
    // The qualified call bypasses virtual dispatch, so just the base class's bookkeeping runs. The
    // same opponent counts twice.
    p.Player::collided(q);
    p.Player::collided(q);
    EXPECT_EQ(p.collisionState(), 2u);
    p.noCollision();
    EXPECT_EQ(p.collisionState(), 0u);

    // A pass destination lives 1000 ms: the first frame past that clears it.
    p.setPassDestination(600, 400);
    // One frame short of the limit: the next frame brings the age to exactly 1000 ms, which still
    // counts as alive, and the one after to about 1016.7 ms.
    advanceMs(1000 - 1000.0 / 60);
    frames(1);
    EXPECT_FALSE(std::isnan(p.passDestination().x));
    frames(1);
    EXPECT_TRUE(std::isnan(p.passDestination().x));
    EXPECT_EQ(p.passDestinationTs(), -1);
    p.resetPassDestination();
    EXPECT_EQ(p.passDestinationTs(), -1);
}

TEST_F(PlayerTest, WallClampAndClipRates) {
    auto& p = addField({}, 5, 500);
    // Holding the ball, the player's collider is the control box: he ends up its radius from the wall.
    placeBall(20, 500);
    p.collided(*ball);
    ASSERT_EQ(p.cObject(), &p.controlBox());
    // The wall is the line x = 0, and he stands 5 from it, closer than the radius allows.
    p.collidedWall(1, math::Vector2D(0, 0), math::Vector2D(0, 2748));
    EXPECT_DOUBLE_EQ(p.position().x, p.controlBox().radius());
    EXPECT_GT(p.controlBox().radius(), p.defaultBox().radius());
    EXPECT_TRUE(p.collidedWallFlag());
    frames(1);
    EXPECT_FALSE(p.collidedWallFlag());

    // The running clip plays at speed × 0.0375 frames a second, held between 3 and 15.
    struct Case {
        double force;
        double fps;
    };
    // The middle case is 100 × 0.0375 = 3.75, so a force of 600 stands for a speed of 100. At that
    // ratio 60 gives 0.375, raised to 3, and 6000 gives 37.5, cut to 15.
    for (Case c : {Case{60, 3}, Case{600, 3.75}, Case{6000, 15}}) {
        auto& r = addField({}, 300, 1500 + 100 * players.size());
        r.setForceWithPower(1, 0, c.force);
        // frameRate() holds seconds per frame, hence the inverse.
        EXPECT_DOUBLE_EQ(1 / r.clip().frameRate(), c.fps) << c.force;
    }
    // A keeper's run at his record's speed.
    auto& k = addKeeper(685, 2688, 0);
    k.velocity().set(100, 0);
    k.run();
    // The velocity of 100 set above does not enter: a record speed of 1400 or more gives the full
    // 15.
    EXPECT_DOUBLE_EQ(1 / k.clip().frameRate(), std::min(15.0, k.keeperData().speed() / 1400 * 15));
}
