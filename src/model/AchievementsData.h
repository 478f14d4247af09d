#pragma once
#include <map>
#include <string>
#include <vector>

namespace model {

// The achievements reported to the game services: per group, rows of {id at the game services, value
// sent with the report, threshold of the group's counter}. The numbered rows of a group have ids made
// of the group's stem, "_" and a two-digit number from "01" in list order.
class AchievementsData {
  public:
    struct Achievement {
        std::string name;
        int value;
        int condition;
    };
    using Family = std::vector<Achievement>;

    static const Family achievementsList_Messages;
    static const Family achievementsList_NumberOfGoals;
    static const Family achievementsList_NumberOfGamePlayed;
    static const Family achievementsList_NumberOfGameWon;
    static const Family achievementsList_CumulativeNumberOfCash;
    static const Family achievementsList_CumulativeNumberOfCoin;
    static const Family achievementsList_NumberOfDiamonds;
    static const Family achievementsList_WinTheWorldCup;
    static const Family achievementsList_WinTheWorldCupXTimes;
    static const Family achievementsList_ReachLevel;
    static const Family achievementsList_DiamondsInAGame;
    static const Family achievementsList_HireStar;
    static const Family achievementsList_WorldsUnlock;
    static const Family achievementsList_ModeUnlock;
    static const Family achievementsList_MultiplayerWin;
    static const Family achievementsList_CrossPlatformGames;
    static const Family achievementsList_InvitFriends;

    // Appends the groups to the list of groups and enters every row in the dictionary under its id.
    // A second call appends the groups again and leaves the dictionary as it was.
    static void init();
    static const std::map<std::string, Achievement>& achievementsDictionnary();
    // The groups appended by init(), in its order.
    static const std::vector<const Family*>& groups();
    static void resetForTests();
};

}  // namespace model
