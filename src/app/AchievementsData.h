#pragma once
#include <map>
#include <string>
#include <vector>

namespace app {

// The achievement table: id -> {name at the game services, value sent with the report, threshold}.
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

    // Fills the dictionary from the families; again after a call it changes nothing.
    static void init();
    static const std::map<std::string, Achievement>& achievementsDictionnary();
    static void resetForTests();
};

}  // namespace app
