#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/GameSession.h"
#include "model/GameStats.h"
#include "support/engine/EngineApp.h"
#include "support/engine/StoryMatch.h"

using enginetest::StoryMatch;
using enginetest::StoryMatchOptions;
using math::Vector2D;
using model::GameSession;
using model::GameStats;

namespace {
constexpr double PI = 3.141592653589793;
}

class MatchStats : public enginetest::EngineApp {};

TEST_F(MatchStats, ShotClassification) {
    // Pitch 1370 x 2748 here would be the real one; a small one keeps the numbers readable.
    StoryMatch m(*driver);
    m.stats.registerGround({1000, 10, 450, 550});  // goal mouth 450..550, ball radius 10
    m.kickOff();
    struct Case {
        const char* what;
        double x, y, angle, dist;
        int shots, onTarget;
    };
    const Case cases[] = {
        {"up, straight at the goal", 500, 100, PI / 2, 150, 1, 1},
        {"up, falls short", 500, 100, PI / 2, 100, 0, 0},
        {"down into the bottom goal", 500, 900, -PI / 2, 200, 1, 1},
        {"along the width, however long", 500, 500, 0, 1e6, 0, 0},
        {"up, wide of the post", 300, 100, PI / 2, 150, 1, 0},
        {"reach widened by the ball radius", 559, 100, PI / 2, 150, 1, 1},
        {"just outside the widened mouth", 560.5, 100, PI / 2, 150, 1, 0},
        // Aimed across: the crossing point uses the vertical distance + r, not the full length.
        {"diagonal, crossing inside", 400, 100, PI / 4, 1000, 1, 1},
        {"diagonal, crossing outside", 300, 100, PI / 4, 1000, 1, 0},
    };
    for (const auto& c : cases) {
        m.stats.clearTeams();
        m.home = m.stats.registerTeam(m.options.homeIds, 4);
        m.stats.registerShot(m.home, "amateur_1", Vector2D(c.x, c.y), c.angle, c.dist);
        const auto* p = m.stats.playerStats(m.home, "amateur_1");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->shots, c.shots) << c.what;
        EXPECT_EQ(p->shotsOnTarget, c.onTarget) << c.what;
    }

    // Paused (a goal replay), unregistered and keeper-less reports change nothing.
    m.stats.clearTeams();
    m.home = m.stats.registerTeam(m.options.homeIds, 4);
    m.stats.pause();
    m.stats.registerShot(m.home, "amateur_1", Vector2D(500, 100), PI / 2, 150);
    m.stats.resume();
    m.stats.registerShot(m.home, "amateur_5", Vector2D(500, 100), PI / 2, 150);  // on the bench
    m.stats.registerShot(m.away, "amateur_1", Vector2D(500, 100), PI / 2, 150);  // not on that team
    EXPECT_EQ(m.stats.getShots(m.home, false), 0);
    m.stats.registerShot(m.home, "amateur_4", Vector2D(500, 100), PI / 2, 150);  // the fourth field player
    m.stats.registerShot(m.home, "amateur_4", Vector2D(300, 100), PI / 2, 150);
    EXPECT_EQ(m.stats.getShots(m.home, false), 2);
    EXPECT_EQ(m.stats.getShots(m.home, true), 1);
    EXPECT_EQ(m.stats.getShots(m.away, false), 0);
}

TEST_F(MatchStats, PossessionRunsOnMatchTime) {
    StoryMatch m(*driver);
    m.updating = false;
    EXPECT_TRUE(std::isnan(m.stats.getPosession(m.home)));  // match time 0: not a number
    EXPECT_FALSE(m.stats.getPosession(m.home) >= 0.5);
    EXPECT_FALSE(m.stats.getPosession(m.home) < 0.5);

    m.kickOff();
    m.stats.startPossession(m.home, "amateur_1");
    frames(30);                                    // 500 ms
    m.stats.startPossession(m.home, "amateur_1");  // re-reported: no loss
    frames(30);
    m.stats.startPossession(m.away, "russia_2");
    frames(60);
    m.stats.startPossession(m.home, "russiak_1");  // not on the home team: ignored
    frames(15);
    EXPECT_EQ(m.stats.playerStats(m.home, "amateur_1")->possessionTime(), 1000);

    // The pause menu closes the running possession; after it the ball's keeper counts nothing
    // until the ball changes hands.
    m.stats.pause();
    driver->juggler().pause();
    frames(100);
    driver->juggler().resume();
    m.stats.resume();
    frames(60);
    EXPECT_EQ(m.stats.playerStats(m.away, "russia_2")->possessionTime(), 1250);
    m.stats.startPossession(m.away, "russia_2");
    frames(6);
    m.stats.endPosession(m.away, "russia_2");
    m.stats.endPosession(m.away, "russia_2");
    EXPECT_EQ(m.stats.playerStats(m.away, "russia_2")->possessionTime(), 1350);

    m.session.timer = 4000;
    EXPECT_DOUBLE_EQ(m.stats.getPosession(m.home), 0.25);
    EXPECT_DOUBLE_EQ(m.stats.getPosession(m.away), 1350 / 4000.0);
}

TEST_F(MatchStats, GoalsGoToTheLastFieldPlayerOnTheBall) {
    StoryMatch m(*driver);
    frames(1);
    m.kickOff();
    m.stats.startPossession(m.away, "russia_3");
    m.stats.startPossession(m.home, "amateur_2");
    frames(120);
    m.goal(GameSession::HOME);
    ASSERT_EQ(m.stats.goals().size(), 1u);
    const auto& g = m.stats.goals()[0];
    EXPECT_EQ(g.playerId, "amateur_2");
    EXPECT_EQ(g.team, m.home);
    EXPECT_EQ(g.side, 0u);
    EXPECT_EQ(g.goalTs, static_cast<int>(m.session.timer));

    // Straight after the kick-off nobody gained the ball: the goal is scored but not listed.
    m.kickOff();
    frames(10);
    m.goal(GameSession::VISITOR);
    EXPECT_EQ(m.stats.goals().size(), 1u);
    EXPECT_EQ(m.session.scores()[1], 1u);

    // An own goal: credited to the defender who touched it last, under the scoring side.
    m.kickOff();
    m.stats.startPossession(m.home, "amateur_3");
    m.goal(GameSession::VISITOR);
    ASSERT_EQ(m.stats.goals().size(), 2u);
    EXPECT_EQ(m.stats.goals()[1].playerId, "amateur_3");
    EXPECT_EQ(m.stats.goals()[1].side, 1u);

    // Goals outlive a fresh registration for the extra period.
    m.stats.clearTeams();
    EXPECT_EQ(m.stats.goals().size(), 2u);
    EXPECT_EQ(m.stats.playerStats(m.home, "amateur_2"), nullptr);
}

TEST_F(MatchStats, TwoDefaultTeamsKeepTheirOwnRecords) {
    StoryMatchOptions o;
    o.awayIds = o.homeIds;  // both sides field "amateur_1" and friends
    StoryMatch m(*driver, o);
    m.kickOff();
    m.stats.registerShot(m.away, "amateur_1", Vector2D(685, 100), PI / 2, 500);
    m.stats.startPossession(m.home, "amateur_1");
    frames(60);
    m.stats.startPossession(m.away, "amateur_1");
    frames(30);
    m.stats.pause();
    EXPECT_EQ(m.stats.getShots(m.home, false), 0);
    EXPECT_EQ(m.stats.getShots(m.away, false), 1);
    EXPECT_EQ(m.stats.getShots(m.away, true), 1);
    EXPECT_EQ(m.stats.playerStats(m.home, "amateur_1")->possessionTime(), 1000);
    EXPECT_EQ(m.stats.playerStats(m.away, "amateur_1")->possessionTime(), 500);
    EXPECT_EQ(m.stats.registeredPlayers(m.home),
              (std::vector<std::string>{"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"}));
}
