/*
 * Checks the achievement table: its rows, the list of groups, and the link between the two through
 * numbered ids. The table is static and empty until init() fills it, so the fixture resets it
 * before and after each test. One test pins selected rows and the effect of a second init(); the
 * other rebuilds ids from a stem and a position and looks them up.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/AchievementsData.h"

using model::AchievementsData;

namespace {
class AchievementRows : public ::testing::Test {
  protected:
    void SetUp() override { AchievementsData::resetForTests(); }
    void TearDown() override { AchievementsData::resetForTests(); }
};
}  // namespace

TEST_F(AchievementRows, RowsAreFoundByIdOnceTheTableIsBuilt) {
    // The reference is taken before init() on purpose: the rows must appear in this same
    // dictionary, not in a new one.
    const auto& all = AchievementsData::achievementsDictionnary();
    EXPECT_EQ(all.count("Progress_Visible_Welcome"), 0u);
    AchievementsData::init();
    ASSERT_EQ(all.count("Progress_Visible_Welcome"), 1u);
    EXPECT_EQ(all.at("Progress_Visible_Welcome").value, 5);
    EXPECT_EQ(all.at("Progress_Visible_Welcome").condition, 1);
    EXPECT_EQ(all.size(), 41u);
    EXPECT_EQ(all.at("Progress_Visible_CumulativeNumberOfCoins_04").condition, 2000000);
    EXPECT_EQ(all.at("Progress_Visible_NumberOfGamePlayed_04").value, 30);
    EXPECT_EQ(all.at("Progress_Visible_Tournament").condition, 5);

    // A second build lists the groups again and leaves the rows as they were.
    ASSERT_EQ(AchievementsData::groups().size(), 17u);
    // Addresses are compared, so the list must point at the static groups themselves, in this
    // order, and not at copies.
    EXPECT_EQ(AchievementsData::groups()[2], &AchievementsData::achievementsList_CumulativeNumberOfCash);
    EXPECT_EQ(AchievementsData::groups()[13], &AchievementsData::achievementsList_WinTheWorldCupXTimes);
    AchievementsData::init();
    // Groups are appended, 17 + 17 = 34, whereas rows are keyed by id and remain 41.
    EXPECT_EQ(AchievementsData::groups().size(), 34u);
    EXPECT_EQ(all.size(), 41u);
}

TEST_F(AchievementRows, NumberedGroupsAreFoundFromTheirStem) {
    AchievementsData::init();
    struct Group {
        const char* stem;
        const AchievementsData::Family& rows;
    } groups[] = {
        {"Progress_Visible_NumberOfGoals_", AchievementsData::achievementsList_NumberOfGoals},
        {"Progress_Visible_NumberOfGamePlayed_", AchievementsData::achievementsList_NumberOfGamePlayed},
        {"Progress_Visible_NumberOfGameWon_", AchievementsData::achievementsList_NumberOfGameWon},
        {"Progress_Visible_CumulativeNumberOfCash_",
         AchievementsData::achievementsList_CumulativeNumberOfCash},
        {"Progress_Visible_CumulativeNumberOfCoins_",
         AchievementsData::achievementsList_CumulativeNumberOfCoin},
        {"Progress_Visible_NumberOfDiamonds_", AchievementsData::achievementsList_NumberOfDiamonds},
        {"Progress_Visible_WinWCWithTeams_", AchievementsData::achievementsList_WinTheWorldCup},
        {"Progress_Visible_ReachLevel_", AchievementsData::achievementsList_ReachLevel},
        {"Progress_Visible_DiamondsInAGame_", AchievementsData::achievementsList_DiamondsInAGame},
        {"Manage_Visible_HireStar_", AchievementsData::achievementsList_HireStar},
        {"Social_Visible_InvitFriends_", AchievementsData::achievementsList_InvitFriends},
    };
    for (const auto& g : groups) {
        // Starts below zero so that a first threshold of 0 would still count as climbing.
        int previous = -1;
        for (size_t i = 0; i < g.rows.size(); ++i) {
            // Positions count from 1 and are padded to two digits: i = 0 gives "01", i = 9 gives
            // "10".
            std::string id = g.stem + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
            auto it = AchievementsData::achievementsDictionnary().find(id);
            // Has to stop the test, because the iterator is dereferenced next.
            ASSERT_NE(it, AchievementsData::achievementsDictionnary().end()) << id;
            // Ties the dictionary entry to the row at the same position of its group, so
            // reordering a group without renumbering its ids fails here.
            EXPECT_EQ(it->second.name, g.rows[i].name);
            // Thresholds climb through a counted group (the invitations count nothing).
            if (g.rows.size() > 1 && std::string(g.stem) != "Social_Visible_InvitFriends_") {
                EXPECT_GT(it->second.condition, previous) << id;
            }
            previous = it->second.condition;
        }
    }
}
