#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

struct GamePlayer {
    std::string id;
    std::string alias;
};

struct AchievementRecord {
    std::string id;
    double value = 0;
};

// The platform's game services: sign-in of the local player, achievement reports, the achievement list,
// leaderboard pages and the standard achievements view. Events: "signedIn" (once the local player has
// signed in) and "achievementsLoaded" (std::vector<AchievementRecord>). Calls may throw when the
// service fails; callers guard them.
class IGameServices : public EventDispatcher {
  public:
    static constexpr const char* SIGNED_IN = "signedIn";
    static constexpr const char* ACHIEVEMENTS_LOADED = "achievementsLoaded";

    virtual void start() = 0;
    virtual bool isSupported() const = 0;
    virtual void authenticateLocalPlayer() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::optional<GamePlayer> localPlayer() const = 0;
    virtual void reportAchievement(const std::string& id, double value, bool showBanner) = 0;
    virtual void requestAchievements() = 0;
    virtual void requestLeaderboard(const std::string& category, int playerScope, int timeScope,
                                    int rangeStart, int rangeLength) = 0;
    virtual void showStandardView() = 0;
};

}  // namespace platform
