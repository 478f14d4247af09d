#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/FailState.h"
#include "ai/tactics/EnterAI.h"
#include "ai/tactics/GloryAI.h"
#include "ai/tactics/KickOffAI.h"

using ai::GamePhase;
using ai::KickOffAI;

class TacticsTest : public aitest::AITest {
  protected:
    // The bottom side's passer, receiver, a third player and the keeper, the ball on the spot.
    void bottomSide(bool human) {
        side.players = {&addField({}, 500, 1700), &addField({}, 850, 1800), &addField({}, 300, 2200)};
        side.keeper = &addKeeper(685, 2688, 0);
        placeBall(W / 2, H / 2);
        side.build(human, *ground, GamePhase::FAIL);
        beforeCollisions = [this] {
            side.update();
            auto& f = static_cast<ai::FailState&>(side.phase->current());
            if (f.reciever() && f.reciever()->spotted && recieverSpotted < 0) recieverSpotted = side.frame;
            if (f.passer() && f.passer()->ended && passedAt < 0) passedAt = side.frame;
        };
        collisions = true;
    }
    ai::FailState& fail() { return static_cast<ai::FailState&>(side.phase->current()); }
    // Frames until the predicate holds; -1 when it never does within `limit`.
    int framesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }
    bool has(const std::string& prefix) const {
        for (const auto& e : side.events)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }

    aitest::Side side;
    int recieverSpotted = -1;
    int passedAt = -1;
};

TEST_F(TacticsTest, TheComputersKickOffPairWalksInPassesAndStartsPlay) {
    bottomSide(false);
    KickOffAI* passer = fail().passer();
    KickOffAI* reciever = fail().reciever();
    ASSERT_NE(passer, nullptr);
    EXPECT_EQ(passer->pair, reciever);
    EXPECT_EQ(reciever->pair, passer);
    EXPECT_TRUE(passer->enabled);
    ASSERT_GT(framesUntil([&] { return has("kicked_off"); }), 0);
    ASSERT_EQ(side.events.size(), 2u);
    EXPECT_EQ(side.events[0].rfind("passed_off@", 0), 0u);
    EXPECT_TRUE(passer->ended);
    EXPECT_TRUE(reciever->ended);
    // The receiver came in last: the pass went on the next frame, the passer being asked first.
    EXPECT_LT(std::stoi(side.events[0].substr(side.events[0].find('@') + 1)), recieverSpotted);
    EXPECT_EQ(passedAt, recieverSpotted + 1);
    EXPECT_EQ(ball->ballController(), side.players[1]);
    // The spots: the centre for the passer, five box widths to its left for the receiver.
    EXPECT_EQ(passer->dest.x, W / 2);
    EXPECT_EQ(passer->dest.y, H / 2);
    EXPECT_DOUBLE_EQ(reciever->dest.x, W / 2 - 5 * side.players[1]->box().bounds.width);
    // The others stood: the third player and the keeper never moved.
    EXPECT_EQ(side.players[2]->position().x, 300);
    EXPECT_EQ(side.keeper->position().y, 2688);
    // Once ended, the pair reports nothing more.
    frames(5);
    EXPECT_EQ(side.events.size(), 2u);
}

// A pass that beats the receiver leaves the ball anywhere, even on the far side of him from his
// spot: he goes for the ball alone, or he would stand between the two for ever.
TEST_F(TacticsTest, AfterThePassTheReceiverOnlyChasesTheBall) {
    bottomSide(false);
    ASSERT_GT(framesUntil([&] { return fail().passer()->ended; }), 0);
    gameplay::FieldPlayer& reciever = *side.players[1];
    const math::Vector2D spot = fail().reciever()->dest;
    reciever.init(spot.x + 80, spot.y);
    placeBall(spot.x + 250, spot.y);
    ASSERT_GT(framesUntil([&] { return has("kicked_off"); }, 300), 0);
    EXPECT_EQ(ball->ballController(), &reciever);
}

TEST_F(TacticsTest, TheUsersPasserWaitsForATouchAfterHisArrival) {
    bottomSide(true);
    KickOffAI* passer = fail().passer();
    EXPECT_FALSE(passer->enabled);
    // A touch on the way in enables the pass, but the arrival disables it again.
    EXPECT_TRUE(fail().recieveTouch("started"));
    EXPECT_TRUE(passer->enabled);
    ASSERT_GT(framesUntil([&] { return passer->spotted && fail().reciever()->spotted; }), 0);
    EXPECT_FALSE(passer->enabled);
    frames(300);
    EXPECT_FALSE(passer->ended);
    EXPECT_FALSE(has("kicked_off"));
    EXPECT_EQ(ball->ballController(), side.players[0]);  // kept at his feet
    EXPECT_TRUE(fail().recieveTouch("tap"));
    ASSERT_GT(framesUntil([&] { return has("kicked_off"); }), 0);
    EXPECT_TRUE(passer->ended);
}

TEST_F(TacticsTest, AfterAGoalTheKickOffSideSlowsDownAndHangsItsHeads) {
    bottomSide(false);
    frames(20);  // walking in
    gameplay::FieldPlayer& passer = *side.players[0];
    ASSERT_GT(passer.force.Length(), 0);
    const double run = passer.params().run;
    ground->disabled = true;
    std::vector<double> lengths;
    for (int i = 0; i < 50; ++i) {
        frames(1);
        lengths.push_back(passer.force.Length() / run);
    }
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(lengths[static_cast<size_t>(i)], (49.0 - i) / 50, 1e-9) << i;
    EXPECT_EQ(fail().passer()->slowDownFrames(), 50);
    EXPECT_NE(passer.state(), "lose");
    frames(1);
    EXPECT_EQ(passer.state(), "lose");
    EXPECT_EQ(side.keeper->state(), "lose");
    // The side stays scripted all along, with nothing to report.
    EXPECT_TRUE(side.update());
    EXPECT_FALSE(has("passed_off"));
}

TEST_F(TacticsTest, TheLastKickerLoopsAndHisTeamMatesRunToHim) {
    auto& scorer = addField({}, 400, 600);
    auto& mate = addField({}, 900, 800);
    auto& keeper = addKeeper(685, 60, PI);
    side.players = {&scorer, &mate};
    side.keeper = &keeper;
    side.build(false, *ground, GamePhase::GOAL);
    // Outside a goal and the match's end nobody moves.
    side.update();
    EXPECT_EQ(scorer.force.Length(), 0);
    placeBall(400, 590);
    ball->setBallController(&scorer);
    scorer.sC()->startShoot(400, 600);
    scorer.sC()->endShoot(400, 100);
    scorer.shoot();
    advanceMs(500);  // past the just-kicked window
    ground->disabled = true;
    EXPECT_TRUE(side.update());
    EXPECT_NEAR(forceAngle(scorer), std::atan2(-std::cos(0.03), 10 * std::sin(0.03)), 1e-12);
    EXPECT_NEAR(forceAngle(mate), math::Vector2D::angleBetween(mate.position(), scorer.position()), 1e-12);
    EXPECT_DOUBLE_EQ(mate.force.Length(), mate.params().run);
    side.update();
    EXPECT_NEAR(forceAngle(scorer), std::atan2(-std::cos(0.06), 10 * std::sin(0.06)), 1e-12);
    EXPECT_EQ(keeper.force.Length(), 0);  // the keeper's plain agent keeps him still
    // The loop's phase carries over to the next celebration.
    side.phase->submit(GamePhase::GOAL);
    side.update();
    EXPECT_NEAR(static_cast<ai::GloryAI*>(side.phase->current().agentFor(scorer))->rad, 0.09, 1e-12);
    frames(2);
    EXPECT_EQ(mate.state(), "glory");
}

TEST_F(TacticsTest, WalkOffAndWalkOn) {
    auto& low = addField({}, 300, 2000);
    auto& high = addField({}, 900, 500, true);
    auto& keeper = addKeeper(685, 2688, 0);
    side.players = {&low};
    side.keeper = &keeper;
    side.build(false, *ground, GamePhase::HOME);
    side.update();
    // Half a unit toward the middle of the right touchline: field players at half their run,
    // the keeper with half a unit of force, unscaled.
    EXPECT_NEAR(forceAngle(low), math::Vector2D::angleBetween(low.position(), {W, H / 2}), 1e-12);
    EXPECT_DOUBLE_EQ(low.force.Length(), low.params().run / 2);
    EXPECT_DOUBLE_EQ(keeper.currentForce().Length(), 0.5);

    // The walk-on: the field player starts on the touchline and walks back to where he stood.
    side.phase->submit(GamePhase::ENTER);
    EXPECT_EQ(side.phase->current().type(), "phase_init");
    EXPECT_EQ(low.position().x, W);
    EXPECT_EQ(low.position().y, H / 2);
    EXPECT_EQ(keeper.position().x, 685);
    auto* enter = static_cast<ai::EnterAI*>(side.phase->current().agentFor(low));
    EXPECT_EQ(enter->destination().x, 300);
    EXPECT_EQ(enter->destination().y, 2000);
    side.update();
    EXPECT_DOUBLE_EQ(low.force.Length(), low.params().run / 2);
    beforeCollisions = [this] { side.update(); };
    int n = 0;
    while (low.position().distance({300, 2000}) > 5 && n < 2000) {
        frames(1);
        ++n;
    }
    ASSERT_LT(n, 2000);
    frames(30);
    EXPECT_NEAR(low.position().distance({300, 2000}), 0, 10);
    EXPECT_EQ(low.angle(), 0);  // below the halfway line he faces up the pitch
    EXPECT_EQ(keeper.angle(), 0);

    // A player above the halfway line faces down once at his post.
    aitest::Side top;
    top.players = {&high};
    top.build(false, *ground, GamePhase::ENTER);
    high.translate(900, 500);
    top.phase->submit(GamePhase::ENTER);
    high.translate(900, 500);
    top.update();
    EXPECT_EQ(high.angle(), -PI);
}
