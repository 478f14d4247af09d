#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/FailState.h"
#include "ai/tactics/KickOffAI.h"

using ai::GamePhase;

class GamePhaseTest : public aitest::AITest {
  protected:
    // Four field players and a keeper a side: the visitors at the top (field 1), the home side at
    // the bottom (field 2), at formation-like posts.
    void buildSides(bool downHuman = false) {
        for (int i = 0; i < 4; ++i) {
            up.players.push_back(&addField({}, 0, 0, true));
            down.players.push_back(&addField({}, 0, 0));
        }
        up.keeper = &addKeeper(W / 2, 60, PI, true);
        down.keeper = &addKeeper(W / 2, H - 60, 0);
        places();
        // As a side builds its machine: free play, then at once its waiting or kick-off phase.
        up.build(false, *ground, GamePhase::PLAY);
        up.phase->submit(GamePhase::GOAL);
        down.build(downHuman, *ground, GamePhase::PLAY);
        down.phase->submit(GamePhase::FAIL);
        placeBall(W / 2, H / 2);
        up.onEvent = down.onEvent = [this](std::string_view e) {
            if (e == "kicked_off") screen("kicked_off");
        };
    }
    // Every kick-off set-up puts the players back on their posts and the ball on the spot.
    void places() {
        for (int i = 0; i < 4; ++i) {
            up.players[static_cast<size_t>(i)]->init(200 + 320 * i, 700 + 150 * (i % 2));
            down.players[static_cast<size_t>(i)]->init(200 + 320 * i, 2050 - 150 * (i % 2));
        }
        placeBall(W / 2, H / 2);
    }
    // What the match screen submits on each moment of a match.
    void screen(const std::string& moment) {
        auto both = [this](const char* key) {
            up.phase->submit(key);
            down.phase->submit(key);
        };
        if (moment == "walk_on") {
            both(GamePhase::ENTER);
        } else if (moment == "start") {
            up.phase->submit(GamePhase::GOAL);
            down.phase->submit(GamePhase::FAIL);
        } else if (moment == "kicked_off") {
            both(GamePhase::PLAY);
        } else if (moment == "home_goal") {
            up.phase->submit(GamePhase::FAIL);
            down.phase->submit(GamePhase::GOAL);
        } else if (moment == "half_time") {
            both(GamePhase::HOME);
        } else if (moment == "draw_offer") {
            both(GamePhase::FAIL);
        }
    }
    void frame() {
        up.update();
        down.update();
    }

    aitest::Side up, down;
};

TEST_F(GamePhaseTest, EachPhaseScriptsTheWholeSideOrNobody) {
    buildSides();
    struct Row {
        const char* key;
        const char* type;
        bool isGame;
        bool scripted;
    };
    const std::vector<Row> rows = {
        {"phase_play", "phase_play", true, false},  {"phase_fail", "phase_fail", true, true},
        {"phase_goal", "phase_goal", true, true},   {"phase_home", "phase_home", false, true},
        {"phase_init", "phase_init", false, false}, {"phase_enter", "phase_init", false, true},
    };
    for (const Row& r : rows) {
        down.phase->submit(r.key);
        auto& s = down.phase->current();
        EXPECT_EQ(down.phase->currentContext(), r.key);
        EXPECT_EQ(s.type(), r.type) << r.key;
        EXPECT_EQ(s.isGame(), r.isGame) << r.key;
        for (auto* p : down.players) EXPECT_EQ(down.phase->update(*p).has_value(), r.scripted) << r.key;
        EXPECT_EQ(down.phase->update(*down.keeper).has_value(), r.scripted) << r.key;
        // A player of the other side is never scripted by this machine.
        EXPECT_FALSE(down.phase->update(*up.players[0]).has_value());
    }
    // The keeper's agent in the celebration is the plain one: it answers "" and keeps him still.
    down.phase->submit(GamePhase::GOAL);
    EXPECT_EQ(*down.phase->update(*down.keeper), "");
    EXPECT_THROW(down.phase->submit("phase_nowhere"), std::invalid_argument);
    EXPECT_EQ(down.phase->currentContext(), "phase_goal");
}

TEST_F(GamePhaseTest, TouchesSwallowedPerPhase) {
    buildSides(true);
    struct Row {
        const char* key;
        bool passerEnded;
        const char* touch;
        bool swallowed;
    };
    const std::vector<Row> rows = {
        {"phase_play", false, "tap", false},    {"phase_play", false, "ended", false},
        {"phase_goal", false, "tap", true},     {"phase_goal", false, "started", true},
        {"phase_goal", false, "ended", true},   {"phase_home", false, "tap", false},
        {"phase_enter", false, "ended", false}, {"phase_fail", false, "started", true},
        {"phase_fail", false, "tap", true},     {"phase_fail", false, "ended", true},
        {"phase_fail", true, "started", false}, {"phase_fail", true, "tap", true},
        {"phase_fail", true, "ended", true},
    };
    for (const Row& r : rows) {
        down.phase->submit(r.key);
        if (r.passerEnded) static_cast<ai::FailState&>(down.phase->current()).passer()->ended = true;
        EXPECT_EQ(down.phase->current().recieveTouch(r.touch), r.swallowed)
            << r.key << " " << r.touch << (r.passerEnded ? " after the pass" : "");
    }
    // Any touch in the kick-off lets the pair play the pass.
    down.phase->submit(GamePhase::FAIL);
    auto& fail = static_cast<ai::FailState&>(down.phase->current());
    EXPECT_FALSE(fail.passer()->enabled);
    EXPECT_FALSE(fail.reciever()->enabled);
    fail.recieveTouch("started");
    EXPECT_TRUE(fail.passer()->enabled);
    EXPECT_TRUE(fail.reciever()->enabled);
}

TEST_F(GamePhaseTest, EverySubmitAndEveryChangeOfTheHumanFlagStartsTheScriptsAfresh) {
    buildSides(true);
    frames(1);
    for (int i = 0; i < 40; ++i) frame();
    auto* fail = static_cast<ai::FailState*>(down.phase->state(GamePhase::FAIL));
    EXPECT_FALSE(fail->passer()->dest.isNone());
    // The same phase again: the spots are worked out anew from where the players stand now.
    down.phase->submit(GamePhase::FAIL);
    EXPECT_TRUE(fail->passer()->dest.isNone());
    EXPECT_FALSE(fail->passer()->enabled);
    // Auto play during the kick-off: the agents restart as the computer's, the pass goes alone.
    down.phase->setHuman(false);
    EXPECT_FALSE(down.phase->human());
    EXPECT_TRUE(fail->passer()->enabled);
    EXPECT_EQ(down.phase->currentContext(), "phase_fail");
}

// A match's moments, as the match screen submits them, and what each side is in afterwards; the
// kick-offs are played out by the pairs until their receivers report "kicked_off".
TEST_F(GamePhaseTest, AMatchsPhasesFromTheWalkOnToBothKickOffs) {
    buildSides();
    collisions = true;
    beforeCollisions = [this] { frame(); };
    struct Row {
        const char* moment;
        const char* up;
        const char* down;
    };
    auto check = [this](const Row& r) {
        EXPECT_EQ(up.phase->currentContext(), r.up) << r.moment;
        EXPECT_EQ(down.phase->currentContext(), r.down) << r.moment;
    };
    auto kickedOff = [this](aitest::Side& s) {
        for (int i = 0; i < 1500; ++i) {
            frames(1);
            if (!s.events.empty() && s.events.back().rfind("kicked_off", 0) == 0) return true;
        }
        return false;
    };
    check({"teams built", "phase_goal", "phase_fail"});
    screen("walk_on");
    check({"walk-on", "phase_enter", "phase_enter"});
    EXPECT_EQ(down.players[0]->position().x, W);
    frames(600);  // everyone back at his post
    for (auto* p : down.players) EXPECT_NE(p->position().x, W);
    places();
    screen("start");
    check({"first kick-off", "phase_goal", "phase_fail"});
    ASSERT_TRUE(kickedOff(down));
    check({"kicked off", "phase_play", "phase_play"});
    EXPECT_TRUE(up.events.empty());
    // The down side raised "passed_off" before; the up side waited without a word.
    ASSERT_EQ(down.events.size(), 2u);
    EXPECT_EQ(down.events[0].rfind("passed_off", 0), 0u);
    EXPECT_EQ(ball->ballController(), down.players[1]);
    // In free play nobody is scripted.
    EXPECT_FALSE(up.update());
    EXPECT_FALSE(down.update());

    screen("home_goal");
    check({"home goal", "phase_fail", "phase_goal"});
    places();
    ASSERT_TRUE(kickedOff(up));
    check({"visitors kicked off", "phase_play", "phase_play"});
    EXPECT_EQ(ball->ballController(), up.players[1]);

    screen("half_time");
    check({"half time", "phase_home", "phase_home"});
    screen("draw_offer");
    check({"draw with the third-half offer", "phase_fail", "phase_fail"});
}

TEST_F(GamePhaseTest, ASideWithoutFieldPlayersOnlyHasItsKeepersAgent) {
    aitest::Side lonely;
    lonely.keeper = &addKeeper(W / 2, 60, PI, true);
    lonely.build(false, *ground, GamePhase::FAIL);
    auto& fail = static_cast<ai::FailState&>(lonely.phase->current());
    EXPECT_EQ(fail.passer(), nullptr);
    EXPECT_EQ(fail.agentCount(), 1u);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(lonely.update());
    EXPECT_TRUE(lonely.events.empty());
    EXPECT_TRUE(fail.recieveTouch("started"));
    lonely.phase->dispose();
    EXPECT_FALSE(lonely.update());
}
