/*
 * Holds the fixed achievement tables and, once init() has run, two ways to reach them: the groups
 * in reporting order and a dictionary by id. The groups are kept as pointers to the tables, while
 * the dictionary keeps copies of the rows. Both are empty until init() fills them. It reads the
 * tables, so it must run after the static objects here are built, which holds for any call made
 * from main() onwards.
 */
#include "model/AchievementsData.h"

namespace model {

namespace {
// A static inside a function is built at its first use, so the dictionary exists whenever it is
// asked for, whatever the order in which the program's globals are built.
std::map<std::string, AchievementsData::Achievement>& dictionary() {
    static std::map<std::string, AchievementsData::Achievement> d;
    return d;
}
std::vector<const AchievementsData::Family*>& groupList() {
    // Holds addresses, not copies. They stay good for the whole run because the tables are static
    // constants.
    static std::vector<const AchievementsData::Family*> g;
    return g;
}
}  // namespace

using F = AchievementsData::Family;

// A row reads as id, value sent, threshold: this one sends 5 once its counter is at 1.
const F AchievementsData::achievementsList_Messages = {{"Progress_Visible_Welcome", 5, 1}};
// The thresholds grow tenfold from row to row while the value sent stays 5. In the next group the
// value rises too, from 5 to 30.
const F AchievementsData::achievementsList_NumberOfGoals = {{"Progress_Visible_NumberOfGoals_01", 5, 10},
                                                            {"Progress_Visible_NumberOfGoals_02", 5, 100},
                                                            {"Progress_Visible_NumberOfGoals_03", 5, 1000},
                                                            {"Progress_Visible_NumberOfGoals_04", 5, 10000}};
const F AchievementsData::achievementsList_NumberOfGamePlayed = {
    {"Progress_Visible_NumberOfGamePlayed_01", 5, 1},
    {"Progress_Visible_NumberOfGamePlayed_02", 10, 10},
    {"Progress_Visible_NumberOfGamePlayed_03", 20, 100},
    {"Progress_Visible_NumberOfGamePlayed_04", 30, 1000}};
const F AchievementsData::achievementsList_NumberOfGameWon = {
    {"Progress_Visible_NumberOfGameWon_01", 5, 10},
    {"Progress_Visible_NumberOfGameWon_02", 10, 50},
    {"Progress_Visible_NumberOfGameWon_03", 20, 100},
    {"Progress_Visible_NumberOfGameWon_04", 30, 500}};
const F AchievementsData::achievementsList_CumulativeNumberOfCash = {
    {"Progress_Visible_CumulativeNumberOfCash_01", 5, 100},
    {"Progress_Visible_CumulativeNumberOfCash_02", 10, 500},
    {"Progress_Visible_CumulativeNumberOfCash_03", 10, 1000},
    {"Progress_Visible_CumulativeNumberOfCash_04", 10, 10000}};
// The ids say "Coins" although the table's name says "Coin". The ids are what the game services
// know, so they cannot be derived from the table names.
const F AchievementsData::achievementsList_CumulativeNumberOfCoin = {
    {"Progress_Visible_CumulativeNumberOfCoins_01", 5, 150000},
    {"Progress_Visible_CumulativeNumberOfCoins_02", 10, 500000},
    {"Progress_Visible_CumulativeNumberOfCoins_03", 10, 800000},
    {"Progress_Visible_CumulativeNumberOfCoins_04", 10, 2000000}};
const F AchievementsData::achievementsList_NumberOfDiamonds = {
    {"Progress_Visible_NumberOfDiamonds_01", 10, 20},
    {"Progress_Visible_NumberOfDiamonds_02", 10, 50},
    {"Progress_Visible_NumberOfDiamonds_03", 10, 90}};
const F AchievementsData::achievementsList_WinTheWorldCup = {{"Progress_Visible_WinWCWithTeams_01", 10, 1},
                                                             {"Progress_Visible_WinWCWithTeams_02", 10, 16}};
// Kept apart from the group above because a threshold belongs to its group's counter: the 10 here
// does not count the same thing as the 1 and 16 there.
const F AchievementsData::achievementsList_WinTheWorldCupXTimes = {
    {"Progress_Visible_Win10WCWithOneTeam", 10, 10}};
const F AchievementsData::achievementsList_ReachLevel = {{"Progress_Visible_ReachLevel_01", 10, 30}};
const F AchievementsData::achievementsList_DiamondsInAGame = {{"Progress_Visible_DiamondsInAGame_01", 10, 3}};
const F AchievementsData::achievementsList_HireStar = {{"Manage_Visible_HireStar_01", 10, 1},
                                                       {"Manage_Visible_HireStar_02", 10, 5},
                                                       {"Manage_Visible_HireStar_03", 10, 12},
                                                       {"Manage_Visible_HireStar_04", 10, 20}};
// Both rows have the threshold 1, so the counter alone cannot tell them apart; the id does. These
// ids have no number either, so they cannot be built from a stem.
const F AchievementsData::achievementsList_WorldsUnlock = {{"Progress_Visible_UnlockUSA", 10, 1},
                                                           {"Progress_Visible_UnlockQatar", 10, 1}};
const F AchievementsData::achievementsList_ModeUnlock = {{"Progress_Visible_Tournament", 10, 5}};
const F AchievementsData::achievementsList_MultiplayerWin = {{"Progress_Visible_WinMultiplayer", 10, 10}};
const F AchievementsData::achievementsList_CrossPlatformGames = {
    {"Social_Visible_PlayCrossPlatform", 10, 10}};
const F AchievementsData::achievementsList_InvitFriends = {{"Social_Visible_InvitFriends_01", 10, 10},
                                                           {"Social_Visible_InvitFriends_02", 10, 10},
                                                           {"Social_Visible_InvitFriends_03", 10, 10}};

// The order of this list differs from the order of the tables above: the cash, coin and diamond
// groups come before the games played and won. Code that goes by a group's position in groups()
// depends on it, so a new group in the middle shifts those after it.
void AchievementsData::init() {
    auto& groups = groupList();
    // Marks where this call's groups begin, so the loop below visits just those. On a first call
    // it is 0; on a second it is 17, and the list ends up with 34 pointers.
    size_t first = groups.size();
    groups.insert(groups.end(),
                  {&achievementsList_Messages, &achievementsList_NumberOfGoals,
                   &achievementsList_CumulativeNumberOfCash, &achievementsList_CumulativeNumberOfCoin,
                   &achievementsList_NumberOfDiamonds, &achievementsList_NumberOfGamePlayed,
                   &achievementsList_NumberOfGameWon, &achievementsList_WinTheWorldCup,
                   &achievementsList_ReachLevel, &achievementsList_DiamondsInAGame,
                   &achievementsList_HireStar, &achievementsList_WorldsUnlock, &achievementsList_ModeUnlock,
                   &achievementsList_WinTheWorldCupXTimes, &achievementsList_MultiplayerWin,
                   &achievementsList_CrossPlatformGames, &achievementsList_InvitFriends});
    // A row whose id is already present replaces the old one, so two rows sharing an id would
    // leave the later one. With the tables above, the 41 ids all differ and each gets its own
    // entry.
    for (size_t i = first; i < groups.size(); ++i)
        for (const auto& a : *groups[i]) dictionary().insert_or_assign(a.name, a);
}

// Gives the live list, not a copy: a later init() makes it longer and may move its elements, so
// iterators into it should not be kept across that call.
const std::vector<const AchievementsData::Family*>& AchievementsData::groups() {
    return groupList();
}

// Sorted by id, as a std::map is, so walking it does not follow the groups' order.
const std::map<std::string, AchievementsData::Achievement>& AchievementsData::achievementsDictionnary() {
    return dictionary();
}

// Empties both containers together, so the next init() starts at position 0 again. The tables
// themselves are constants and stay. Pointers to dictionary rows taken earlier are no longer
// valid.
void AchievementsData::resetForTests() {
    dictionary().clear();
    groupList().clear();
}

}  // namespace model
