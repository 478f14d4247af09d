/*
 * Checks which team TeamBuilder sends against the user at each level and robot-world step, and the
 * team tables it draws from. The fixture dresses the user as a chosen table row, asks for an
 * opponent and turns the answer back into a row number. The later tests read TeamData directly:
 * lookups by name and badge, and the colours of the kits.
 */
#include <gtest/gtest.h>

#include "../model/ContentFixture.h"
#include "controller/TeamBuilder.h"
#include "model/TeamData.h"
#include "support/HeadlessApp.h"

using model::TeamData;

class TeamBuilderRows : public testsupport::ContentTest {
  protected:
    // The user takes over the look of that row, badge included, under another name.
    void wear(size_t row) { user().team()->updateTeam(*TeamData::levelToTeam()[row], "Me"); }
    // Finds the row by address, so the builder has to return the table's own team and not a copy.
    // The 999 stands for a team that is not in the table, or for null.
    size_t rowOf(int level) {
        auto* t = controller::TeamBuilder().generateAITeam(4, level);
        const auto& rows = TeamData::levelToTeam();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].get() == t) return i;
        return 999;
    }
};

TEST_F(TeamBuilderRows, TheUserNeverMeetsTheTeamItLooksLike) {
    // The user's own row is left out and the rows after it move up by one. A level below or at the
    // badge row gets row level - 1, a higher one gets row level: with badge row 10, level 10 gives
    // 9 and level 11 gives 11.
    struct Case {
        size_t badgeRow;
        int level;
        size_t row;
    } cases[] = {{0, 1, 1}, {0, 40, 40}, {40, 1, 0}, {40, 40, 39}, {10, 10, 9}, {10, 11, 11}, {10, 1, 0}};
    for (const auto& c : cases) {
        wear(c.badgeRow);
        EXPECT_EQ(rowOf(c.level), c.row) << "badge row " << c.badgeRow << " level " << c.level;
    }
    wear(10);
    for (int level = 1; level <= 40; ++level) EXPECT_NE(rowOf(level), 10u);
    // No profile yet: a new game's default badge.
    model::Cache::resetForTests();
    // The default badge belongs to row 0, so level 1 moves on to row 1.
    EXPECT_EQ(rowOf(1), 1u);
    EXPECT_EQ(TeamData::levelToTeam()[40]->name(), "gold wings");
}

TEST_F(TeamBuilderRows, ABadgeOfNoLevelTeamFallsBackToTheLevelsRow) {
    user().team()->updateTeam(*TeamData::levelAlternToTeam()[0], "Me");
    ASSERT_EQ(user().team()->badgeClass()->key, "ironfcBadge");
    testsupport::TraceCapture trace;
    // This badge is worn in the robot table, so no row has to be skipped: level 10 gives row 9,
    // and the trace names the badge.
    EXPECT_EQ(rowOf(10), 9u);
    EXPECT_TRUE(trace.contains("ironfcBadge"));
    EXPECT_EQ(controller::TeamBuilder().generateAITeam(4, 0), nullptr);
}

TEST_F(TeamBuilderRows, RobotWorldSteps) {
    controller::TeamBuilder b;
    EXPECT_EQ(b.generateAlternAITeam(1)->name(), "Iron FC");
    EXPECT_EQ(b.generateAlternAITeam(20)->name(), "Deep Space RC");
    EXPECT_EQ(b.generateAlternAITeam(1)->world(), 1u);
    // Steps run from 1 to 20; on either side the answer is null, not an exception.
    EXPECT_EQ(b.generateAlternAITeam(0), nullptr);
    EXPECT_EQ(b.generateAlternAITeam(21), nullptr);
    // Every robot row dresses both keepers alike, except Iron FC.
    const auto& rows = TeamData::levelAlternToTeam();
    EXPECT_FALSE(rows[0]->homeKeeperColor().exactlySame(rows[0]->awayKeeperColor()));
    // Applying the tint to a middle grey gives one packed colour that is easy to compare.
    EXPECT_EQ(rows[0]->homeKeeperColor().transformColor(0x7F7F7F), 0x000000u);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i]->homeKeeperColor().exactlySame(rows[i]->awayKeeperColor())) << i;
}

TEST_F(TeamBuilderRows, LevelTableLookups) {
    EXPECT_EQ(TeamData::getTeamIndex("gold wings"), 40);
    // Names are compared with their case. "Gold Wings" does not find "gold wings" in row 40 and
    // falls back to row 0.
    EXPECT_EQ(TeamData::getTeam("Gold Wings"), TeamData::levelToTeam()[0].get());
    EXPECT_EQ(TeamData::getTeamLevel(""), 0u);
    EXPECT_EQ(TeamData::getTeamIndex(""), 41);
    EXPECT_EQ(TeamData::getTeamByBadge(TeamData::defaultBadge()), TeamData::levelToTeam()[0].get());
    // Unlike the lookup by name, a badge that no level team wears gives null.
    EXPECT_EQ(TeamData::getTeamByBadge(TeamData::trainerBadge()), nullptr);
    EXPECT_EQ(TeamData::getTeamByBadge(model::Badge::byKey("rbBadge")), nullptr);
    EXPECT_EQ(TeamData::badges().size(), 62u);
    // Every badge but the panther's second name is worn by exactly one row.
    for (const auto* b : TeamData::badges()) {
        int wearers = 0;
        for (const auto& r : TeamData::levelToTeam()) wearers += b->sameAs(r->badgeClass());
        for (const auto& r : TeamData::levelAlternToTeam()) wearers += b->sameAs(r->badgeClass());
        EXPECT_EQ(wearers, b == TeamData::trainerBadge() ? 0 : 1) << b->key;
    }
    for (const auto& r : TeamData::levelToTeam()) EXPECT_EQ(r->players().size(), 5u) << r->id();
}

TEST_F(TeamBuilderRows, KitsOfTheLevelTable) {
    const auto& rows = TeamData::levelToTeam();
    model::TeamColor black(0.3, 0.3, 0.3, 0, 0, 0);
    for (size_t i : {2, 13, 15, 18, 20, 24}) EXPECT_TRUE(rows[i]->homeShirtColor().exactlySame(black)) << i;
    EXPECT_TRUE(rows[9]->awayShortColor().exactlySame(rows[9]->homeShortColor()));
    EXPECT_TRUE(rows[8]->awayShortColor().exactlySame(rows[8]->homeShirtColor()));
    EXPECT_EQ(rows[40]->homeShortColor().greenM, 65);
    EXPECT_EQ(rows[40]->homeShortColor().blueM, 47);
    EXPECT_TRUE(rows[0]->homeKeeperColor().exactlySame(model::TeamColor(1, -1, 0.97, -69, -255, 38)));
    // Zombie teams: two packed colours, swapped for the away kit.
    EXPECT_EQ(rows[30]->homeShirtColor().transformColor(0x7F7F7F), 0x97CD00u);
    EXPECT_EQ(rows[30]->awayShirtColor().transformColor(0x7F7F7F), 0x6C7468u);
    EXPECT_TRUE(rows[30]->homeKeeperColor().exactlySame(rows[30]->homeShortColor()));
    EXPECT_TRUE(rows[30]->awayKeeperColor().exactlySame(rows[30]->homeShirtColor()));
    // An offset of 255 on each channel turns whatever is tinted white, so these thirty teams share
    // a plain white away shirt.
    for (size_t i = 0; i < 30; ++i)
        EXPECT_TRUE(rows[i]->awayShirtColor().exactlySame(model::TeamColor(1, 1, 1, 255, 255, 255))) << i;
}
