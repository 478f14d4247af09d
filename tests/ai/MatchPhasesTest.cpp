#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/GamePhase.h"
#include "ai/MatchAI.h"
#include "ai/PlayerAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "support/engine/EngineApp.h"
#include "support/engine/TeamMatch.h"

using gameplay::IPhaseMachine;
using gameplay::Team;

// Two sides built with the match AI, headless, stepped in a match's frame order; the test plays
// the match screen's part: it submits the phases of each moment and answers "kicked_off" by
// starting play on both sides.
class MatchPhasesTest : public enginetest::EngineApp {
  protected:
    void SetUp() override {
        EngineApp::SetUp();
        enginetest::SideSetup up, down;
        up.ai = down.ai = &ai::MatchAI::instance();
        match = std::make_unique<enginetest::TeamMatch>(*driver, 11, up, down);
        for (Team* t : {match->up.get(), match->down.get()})
            for (const char* e : {Team::PASSED_OFF, Team::KICKED_OFF})
                t->addEventListener(e, [this, t, e](platform::Event&) {
                    log.push_back(std::string(t == match->up.get() ? "up " : "down ") + e);
                    if (std::string(e) == Team::KICKED_OFF) submit(IPhaseMachine::PLAY, IPhaseMachine::PLAY);
                });
    }
    void TearDown() override {
        match.reset();
        EngineApp::TearDown();
    }
    void submit(const char* up, const char* down) {
        match->up->behavior().submit(up);
        match->down->behavior().submit(down);
    }
    std::string phases() {
        auto ctx = [](Team& t) {
            return std::string(static_cast<ai::GamePhase&>(t.behavior()).currentContext());
        };
        return ctx(*match->up) + "/" + ctx(*match->down);
    }
    // What the match screen does at each kick-off: ball on the spot, sides on their posts.
    void initGame() {
        match->ground->reset();
        match->ball->reset();
        match->ball->translate(match->ground->fieldWidth / 2, match->ground->fieldHeight / 2);
        match->kickOff();
    }
    // Frames until the side raises the entry anew.
    bool runUntil(const std::string& entry, int limit = 1500) {
        const size_t before = log.size();
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (log.size() > before && log.back() == entry) return true;
        }
        return false;
    }

    std::unique_ptr<enginetest::TeamMatch> match;
    std::vector<std::string> log;
};

TEST_F(MatchPhasesTest, WalkOnThenEachSideKicksOff) {
    // Built: the up side waits, the down side kicks off.
    EXPECT_EQ(phases(), "phase_goal/phase_fail");
    // The intro: both walk on from the right touchline to the posts their set-up gave them.
    submit(IPhaseMachine::ENTER, IPhaseMachine::ENTER);
    EXPECT_EQ(match->down->behavior().current().type(), "phase_init");
    EXPECT_FALSE(match->down->behavior().current().isGame());
    const double W = match->ground->fieldWidth;
    for (auto* p : match->down->players()) EXPECT_EQ(p->position().x, W);
    frames(900);
    for (Team* t : {match->up.get(), match->down.get()})
        for (auto* p : t->players()) EXPECT_LT(p->position().x, W - 50);
    EXPECT_TRUE(log.empty());

    // The hand-over: the home side kicks off.
    submit(IPhaseMachine::GOAL, IPhaseMachine::FAIL);
    initGame();
    ASSERT_TRUE(runUntil("down kicked_off"));
    EXPECT_EQ(log, (std::vector<std::string>{"down passed_off", "down kicked_off"}));
    EXPECT_EQ(phases(), "phase_play/phase_play");
    EXPECT_EQ(match->ball->ballController(), match->down->players()[1]);
    // Free play: every brain gets the side's defence lists each frame and runs.
    frames(60);
    EXPECT_EQ(log.size(), 2u);
    for (auto* p : match->down->players()) {
        auto* brain = static_cast<ai::PlayerAI*>(match->down->aiOf(p));
        EXPECT_EQ(brain->orderedDefenders, &match->down->orderedDefenders());
        EXPECT_EQ(brain->lastOpponentDefender, match->down->lastOpponentDefender());
        EXPECT_NE(p->mapTile, -1);
    }

    // A home goal: the visitors kick off.
    submit(IPhaseMachine::FAIL, IPhaseMachine::GOAL);
    initGame();
    ASSERT_TRUE(runUntil("up kicked_off"));
    EXPECT_EQ(log, (std::vector<std::string>{"down passed_off", "down kicked_off", "up passed_off",
                                             "up kicked_off"}));
    EXPECT_EQ(match->ball->ballController(), match->up->players()[1]);

    // Half time: both walk off; after it the sides change ends and the side now at the bottom,
    // the visitors, kicks off the second half.
    submit(IPhaseMachine::HOME, IPhaseMachine::HOME);
    frames(60);
    EXPECT_EQ(log.size(), 4u);
    match->up->onHalfTime();
    match->down->onHalfTime();
    EXPECT_EQ(phases(), "phase_fail/phase_goal");
    initGame();
    ASSERT_TRUE(runUntil("up kicked_off"));
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "up passed_off");
}

// The same match twice from one seed: the scripted phases move everybody alike.
TEST_F(MatchPhasesTest, AKickOffIsReproducible) {
    auto run = [this]() {
        submit(IPhaseMachine::GOAL, IPhaseMachine::FAIL);
        initGame();
        runUntil("down kicked_off");
        frames(30);
        return match->ball->position().toString() + " " + std::to_string(match->frameCount);
    };
    std::string first = run();
    log.clear();
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
}

// A bought third half rebuilds both squads: each side gets a new machine, the down side's in
// "phase_fail", the up side's in "phase_goal", and the new pair kicks off.
TEST_F(MatchPhasesTest, RebuiltSquadsGetNewMachines) {
    submit(IPhaseMachine::GOAL, IPhaseMachine::FAIL);
    initGame();
    ASSERT_TRUE(runUntil("down kicked_off"));
    // The machines in play are past their first phases; an address would prove nothing, as a new
    // machine may take the place its freed predecessor left.
    ASSERT_NE(phases(), "phase_goal/phase_fail");
    match->ground->map()->clear();
    match->up->initPlayers(Team::UP_FIELD, match->upRecords, "other_player", *match->upKeeper);
    match->down->initPlayers(Team::DOWN_FIELD, match->downRecords, "player", *match->downKeeper);
    EXPECT_EQ(phases(), "phase_goal/phase_fail");
    initGame();
    ASSERT_TRUE(runUntil("down kicked_off"));
    EXPECT_EQ(match->ball->ballController(), match->down->players()[1]);
}
