#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace controller {

struct AchievementRecord {
    std::string name;   // the id at the game services
    int value = 0;      // sent with the report
    int condition = 0;  // threshold of its check
};

// The groups of the achievement table.
enum class AchievementFamily {
    Messages,
    NumberOfGoals,
    NumberOfGamePlayed,
    NumberOfGameWon,
    CumulativeNumberOfCash,
    CumulativeNumberOfCoin,
    NumberOfDiamonds,
    WinTheWorldCup,
    WinTheWorldCupXTimes,
    ReachLevel,
    DiamondsInAGame,
    HireStar,
    WorldsUnlock,
    ModeUnlock,
    MultiplayerWin,
    CrossPlatformGames,
    InvitFriends,
};

class IAchievementTable {
  public:
    virtual ~IAchievementTable() = default;
    // Number of rows of a group.
    virtual size_t familySize(AchievementFamily family) const = 0;
    virtual std::optional<AchievementRecord> find(const std::string& id) const = 0;
};

}  // namespace controller
