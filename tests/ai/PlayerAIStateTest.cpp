/*
 * Checks how a brain picks among its four states and where it places a player's posts. The brains
 * in the first two tests are given a set of probe states, which append each call they receive to
 * one static log and answer checkState() from a per-slot flag. A test sets the flags, drives the
 * brain, then compares the log, the build counts and the player's force. The last two tests use
 * the plain sets: one checks that the sets keep their identity, the other compares the posts of
 * both sides. Slots two and three exist only after init(), so a test that needs them calls it
 * first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/playerstates/PlayerAIState.h"

using ai::PlayerAI;
using ai::PlayerAIState;

namespace {
// States that write down what the brain asks of them; which slots apply is set per test.
struct Probe {
    // Static because the brain builds the states itself through plain function pointers, which
    // leaves a test no other handle for feeding them. All slots share this one log, so it also
    // records the order of calls between slots.
    static std::vector<std::string> log;
    static std::array<bool, 4> applies;
    static std::array<int, 4> built;
    static void clear() {
        log.clear();
        // Value assignment turns every flag false, so no state applies until a test says so.
        applies = {};
        built = {};
    }
};
std::vector<std::string> Probe::log;
std::array<bool, 4> Probe::applies;
std::array<int, 4> Probe::built;

// The slot is a template argument, so each slot is a distinct type with its own make function and
// its own entry in the counters.
template <int SLOT>
class ProbeState : public PlayerAIState {
  public:
    // The post is kept as an address, to show later whose vector it is. The flag is copied once,
    // and setActionOnBall() below only logs, so the field keeps telling what the state was built
    // with.
    explicit ProbeState(const ai::PlayerAIStateArgs& args)
        : PlayerAIState(args), offensive(&args.offensivePosition), actionOnBall(args.actionOnBall) {
        ++Probe::built[SLOT];
    }
    bool checkState() override {
        note("check");
        return Probe::applies[SLOT];
    }
    void run() override { note("run"); }
    void reset() override { note("reset"); }
    void setPress(int count) override { note("press" + std::to_string(count)); }
    void setActionOnBall(bool value) override { note(value ? "act" : "idle"); }
    void shoot() override { note("shoot"); }
    // The slot number goes last: setPress(2) on slot 1 logs "press2" plus "1", hence "press21".
    void note(const std::string& what) { Probe::log.push_back(what + std::to_string(SLOT)); }

    math::Vector2D* offensive;
    bool actionOnBall;
};

const ai::StrategySet& probeSet() {
    // A function-local static is built once and lives until the program ends, so brains may be
    // given its address.
    static const ai::StrategySet set{&PlayerAIState::make<ProbeState<0>>, &PlayerAIState::make<ProbeState<1>>,
                                     &PlayerAIState::make<ProbeState<2>>,
                                     &PlayerAIState::make<ProbeState<3>>};
    return set;
}
}  // namespace

class PlayerAIStateTest : public aitest::AITest {
  protected:
    // The probe's statics outlive a single test, so they are emptied before each one.
    void SetUp() override {
        AITest::SetUp();
        Probe::clear();
    }
};

TEST_F(PlayerAIStateTest, TheBrainRunsTheFirstStateThatAppliesInTheOrderKeeperDefenceSupportCarrier) {
    struct Row {
        std::array<bool, 4> applies;
        std::vector<std::string> log;
        bool steers;
    };
    // Slot 3 is asked before slot 2. The first state that applies ends the asking and runs, then
    // the other three are reset; when none applies, nothing is reset.
    const std::vector<Row> rows = {
        {{true, true, true, true}, {"check0", "run0", "reset2", "reset3", "reset1"}, false},
        {{false, true, true, true}, {"check0", "check1", "run1", "reset2", "reset3"}, true},
        {{false, false, true, true}, {"check0", "check1", "check3", "run3", "reset1", "reset2"}, true},
        {{false, false, true, false},
         {"check0", "check1", "check3", "check2", "run2", "reset3", "reset1"},
         true},
        {{false, false, false, false}, {"check0", "check1", "check3", "check2"}, true},
    };
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p, 100, &probeSet());
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    for (const Row& r : rows) {
        Probe::log.clear();
        Probe::applies = r.applies;
        // Position and force go back to the same start for each row, so a force left by the
        // previous row can't pass for steering.
        p.init(685, 1400);
        p.force.set(0, 0);
        // This flag and the ball impulse get values that differ from the expected ones, so the
        // checks below prove that update() wrote them.
        p.movedByUser = true;
        p.ballImpulse = 3;
        brain.move(685, 1000);
        EXPECT_EQ(brain.update(), "");
        EXPECT_EQ(Probe::log, r.log);
        // Unless the keeper-has-ball state steered by itself, the brain steered afterwards.
        EXPECT_EQ(p.force.Length() > 0, r.steers);
        EXPECT_FALSE(p.movedByUser);
        EXPECT_EQ(p.ballImpulse, 1);
    }
}

TEST_F(PlayerAIStateTest, SlotsZeroAndOneLiveWithTheBrainTwoAndThreeAreMadeAtEveryKickOff) {
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p, 100, &probeSet());
    EXPECT_EQ(Probe::built, (std::array<int, 4>{1, 1, 0, 0}));
    // Kept to compare after two kick-offs: the same address means slot 0 was not rebuilt.
    PlayerAIState* keeper = brain.state(PlayerAIState::KEEPER_POSSESSION);
    brain.update();  // before any kick-off only the first two slots are asked
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"check0", "check1"}));
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    EXPECT_EQ(Probe::built, (std::array<int, 4>{1, 1, 2, 2}));
    EXPECT_EQ(brain.state(PlayerAIState::KEEPER_POSSESSION), keeper);
    // The states share the brain's own posts.
    auto* carrier = static_cast<ProbeState<2>*>(brain.state(PlayerAIState::OFFENSIVE_POSSESSION));
    // Addresses are compared, not coordinates: equal values would not show that the state sees
    // later changes to the brain's post.
    EXPECT_EQ(carrier->offensive, &brain.offensivePosition());
    EXPECT_TRUE(carrier->actionOnBall);
    // Press goes to the defensive slot, the action flag to the defensive and carrier slots, the
    // aimed shot to the carrier slot.
    Probe::log.clear();
    brain.press(2);
    brain.setActionOnBall(false);
    brain.shoot();
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"press21", "idle1", "idle2", "shoot2"}));
    EXPECT_FALSE(brain.actionOnBall());
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    // Slot 2 was remade by init(), so it is fetched again. Its false flag can only come from the
    // constructor arguments, which shows that the brain's flag survives a kick-off.
    EXPECT_FALSE(static_cast<ProbeState<2>*>(brain.state(PlayerAIState::OFFENSIVE_POSSESSION))->actionOnBall);
}

TEST_F(PlayerAIStateTest, TheStrategySetsAreBuiltOnceAndStayTheSame) {
    PlayerAIState::build();
    const ai::StrategySet* def = &PlayerAIState::defaultSet();
    PlayerAIState::build();
    // The address was taken between the two build() calls, so equality shows that the second call
    // left the set in place.
    EXPECT_EQ(&PlayerAIState::defaultSet(), def);
    EXPECT_NE(&PlayerAIState::robotSet(), def);
    EXPECT_NE(&PlayerAIState::zombieSet(), &PlayerAIState::robotSet());
    for (const auto* set : {def, &PlayerAIState::robotSet(), &PlayerAIState::zombieSet()})
        for (auto make : *set) EXPECT_NE(make, nullptr);
    auto& p = addField({}, 685, 1400);
    PlayerAI& brain = brainFor(p);
    EXPECT_EQ(&brain.tactics(), def);
    // A brain of the plain sets never finds a state that applies: it only steers.
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    brain.move(685, 1000);
    brain.update();
    EXPECT_GT(p.force.Length(), 0);
}

// The posts of a slot, mapped for each side: the top side's are the bottom side's turned half a
// turn about the centre spot.
TEST_F(PlayerAIStateTest, PostsAtEachKickOff) {
    auto& low = addField({}, 0, 0);
    auto& high = addField({}, 0, 0, true);
    PlayerAI& bottom = brainFor(low);
    // Built by hand for the top side, with the upper goal area and the bottom penalty area. The
    // vector holds pointers, so the references to both brains survive its growth.
    brains.push_back(std::make_unique<PlayerAI>(high, upGoalArea, shootArea, *ground, 100, topHalf,
                                                bottomPenaltyArea, brainTable, true, markTable));
    PlayerAI& top = *brains.back();
    const math::Vector2D off(0.3, 0.2), def(0.2, 0.6);
    bottom.init(0.25, 0.5, off, def, 1, 0);
    top.init(0.25, 0.5, off, def, -1, -1);
    // With a pitch of 1370 by 2748, the kick-off point is (342.5, 2061), and the attacking post is
    // (411, 274.8), since 1374 - 1374 * 0.8 = 274.8. The defending post's y is 2198.4.
    EXPECT_DOUBLE_EQ(bottom.initialPosition().x, W * 0.25);
    EXPECT_DOUBLE_EQ(bottom.initialPosition().y, H / 2 + H / 2 * 0.5);
    EXPECT_DOUBLE_EQ(bottom.offensivePosition().x, W * 0.3);
    EXPECT_DOUBLE_EQ(bottom.offensivePosition().y, H / 2 - H / 2 * (1 - 0.2));
    EXPECT_DOUBLE_EQ(bottom.defensivePosition().y, H / 2 + H / 2 * 0.6);
    EXPECT_DOUBLE_EQ(bottom.positionCoef().x, 0.25);
    EXPECT_DOUBLE_EQ(top.positionCoef().x, 1 - 0.25);
    for (auto post :
         {&PlayerAI::initialPosition, &PlayerAI::offensivePosition, &PlayerAI::defensivePosition}) {
        // For the attacking post this gives the top side (959, 2473.2), from 1370 - 411 and 2748 -
        // 274.8.
        EXPECT_DOUBLE_EQ((top.*post)().x, W - (bottom.*post)().x);
        EXPECT_DOUBLE_EQ((top.*post)().y, H - (bottom.*post)().y);
    }
    // A formation point at depth 0 stands on the halfway line, an attacking point at depth 0 on
    // the opposite goal line.
    bottom.init(0.5, 0, {0.5, 0}, {0.5, 0}, 1, 0);
    EXPECT_DOUBLE_EQ(bottom.initialPosition().y, H / 2);
    EXPECT_DOUBLE_EQ(bottom.offensivePosition().y, 0);
    top.init(0.5, 0, {0.5, 0}, {0.5, 0}, -1, -1);
    EXPECT_DOUBLE_EQ(top.offensivePosition().y, H);
    EXPECT_DOUBLE_EQ(bottom.oppositeGoalCenter().x, 685);
    // The goal centre lies 44 beyond the goal line at y = 0, hence the negative y.
    EXPECT_DOUBLE_EQ(bottom.oppositeGoalCenter().y, -44);
    EXPECT_EQ(bottom.normal(), 1);
    EXPECT_EQ(top.bottom(), -1);
}
