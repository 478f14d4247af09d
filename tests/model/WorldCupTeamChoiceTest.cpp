/*
 * Drives the model of the team choice against a user session whose profile is stored, so the
 * effect of a choice can be read from the session and from the saved JSON alike. Pages are
 * numbered in name order while the session stores a table index, and confirm() translates from one
 * to the other. A WorldCupTeamChoice takes its locks from the session when it is built, so a lock
 * opened later shows in a new instance.
 */
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "model/WorldCupRow.h"
#include "model/WorldCupTeamChoice.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"

using model::WorldCupTeamChoice;
using model::WorldCupTeamData;
using nlohmann::json;

namespace {

// Page numbers and table indexes are two numberings of the same 18 teams: page 2 shows Brazil,
// table index 9, and page 12 the robots, index 17.
constexpr size_t BRAZIL_PAGE = 2, ROBOTICS_PAGE = 12;
constexpr int32_t BRAZIL = 9, ROBOTICS = 17;

class TeamChoice : public testsupport::ProfileStoreTest {
  protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        user = &startGame();
    }
    model::UserSession* user = nullptr;
};

}  // namespace

TEST_F(TeamChoice, PagesInNameOrderStoreTheTableIndex) {
    WorldCupTeamChoice choice(*user);
    std::vector<int32_t> indexes;
    for (size_t page = 0; page < choice.pages().size(); ++page) indexes.push_back(choice.tableIndex(page));
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 8, 9, 1, 10, 2, 11, 12, 13, 4, 6, 3, 17, 7, 14, 15, 5, 16}));
    EXPECT_EQ(choice.tableIndex(18), model::WorldCupRow::NO_TEAM);

    EXPECT_EQ(choice.pageOfInitials("BRA"), BRAZIL_PAGE);
    EXPECT_EQ(choice.pageOfInitials("RB"), ROBOTICS_PAGE);
    // Initials match with their exact case: "BRA" finds page 2, while "bra" falls back to the
    // first page just as the unknown "XYZ" does.
    for (const char* none : {"", "bra", "XYZ", "spa"})
        EXPECT_EQ(choice.pageOfInitials(none), WorldCupTeamChoice::FIRST_PAGE) << none;

    // A cup under way is left as it is: the tournament looks for the new team in it.
    for (int32_t team : {0, 2, 4, 9, 11, 7, 14, 16})
        user->currentCupOpponents()[0].push_back(model::WorldCupRow::create(team, 0, 0));
    user->setWorldCupSelectedTeam(0);
    // Cleared after the set-up so that the count covers confirm() alone.
    saves = 0;
    ASSERT_TRUE(choice.confirm(BRAZIL_PAGE, *user));
    EXPECT_EQ(user->worldCupSelectedTeam(), BRAZIL) << "the table's order, not the page's";
    EXPECT_EQ(user->worldCupTeams().size(), 18u) << "the user has a copy of every team";
    EXPECT_EQ(user->myWorldCupTeam()->id(), "Brazil");
    EXPECT_EQ(user->currentCupOpponents()[0].size(), 8u);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(stored()["world_cup_team_index"], BRAZIL);
    EXPECT_EQ(stored()["world_cup_opponents"][0].size(), 8u);
}

TEST_F(TeamChoice, TheRobotsStayLockedUntilTheirWorldIsWon) {
    const auto& table = WorldCupTeamData::worldcupTeams();
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i]->buyable(), i != ROBOTICS) << table[i]->id();
        EXPECT_EQ(WorldCupTeamChoice::closedForPlay(*table[i], *user), i == ROBOTICS) << table[i]->id();
    }
    const model::WorldAltern* world = WorldCupTeamChoice::worldUnlocking(*table[ROBOTICS]);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->worldId, 1);
    EXPECT_EQ(WorldCupTeamChoice::worldUnlocking(*table[BRAZIL]), nullptr);

    WorldCupTeamChoice choice(*user);
    for (size_t page = 0; page < choice.pages().size(); ++page) {
        bool robots = page == ROBOTICS_PAGE;
        EXPECT_EQ(choice.locked(page), robots) << page;
        EXPECT_STREQ(choice.caption(page), robots ? "Locked" : "Confirm") << page;
        EXPECT_EQ(choice.lockedText(page).empty(), !robots) << page;
    }
    EXPECT_EQ(choice.lockedText(ROBOTICS_PAGE), "You need to complete all levels in S217 in story mode.");
    EXPECT_STREQ(WorldCupTeamChoice::lockedTitle(), "locked");
    saves = 0;
    // A refused confirm() leaves the session as it was: no selection, no team copies, no save.
    EXPECT_FALSE(choice.confirm(ROBOTICS_PAGE, *user));
    EXPECT_EQ(user->worldCupSelectedTeam(), -1) << "nothing is stored";
    EXPECT_TRUE(user->worldCupTeams().empty());
    EXPECT_EQ(saves, 0);

    // Copies of every team, the robots' still locked: still closed.
    user->popuplateWorldCupTeams();
    EXPECT_TRUE(WorldCupTeamChoice(*user).locked(ROBOTICS_PAGE));

    // The first special world won: the robots open, for a choice made from now on.
    user->unlockTeam(*table[ROBOTICS]);
    EXPECT_TRUE(choice.locked(ROBOTICS_PAGE)) << "an open screen keeps the locks it started with";
    WorldCupTeamChoice later(*user);
    EXPECT_FALSE(later.locked(ROBOTICS_PAGE));
    EXPECT_STREQ(later.caption(ROBOTICS_PAGE), "Confirm");
    ASSERT_TRUE(later.confirm(ROBOTICS_PAGE, *user));
    EXPECT_EQ(user->worldCupSelectedTeam(), ROBOTICS);
    EXPECT_TRUE(table[ROBOTICS]->locked()) << "the table's own team stays locked";

    // The open robots and their lock survive a restart.
    auto& again = startGame();
    EXPECT_FALSE(WorldCupTeamChoice(again).locked(ROBOTICS_PAGE));
    // Unlocking opens the lock and leaves the buyable flag alone, so after the restart the robots
    // can be played and are still not buyable.
    EXPECT_FALSE(again.worldCupTeams()[ROBOTICS]->buyable());
}
