#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace controller {

struct LocalPlayer {
    std::string id;
    std::string alias;
};

struct AchievementProgress {
    std::string id;
    double value = 0;
};

// The platform's game services (sign-in, achievements, leaderboards).
class IGameServices {
  public:
    virtual ~IGameServices() = default;
    virtual void start() = 0;
    virtual bool isSupported() const = 0;
    virtual void authenticateLocalPlayer() = 0;
    // Called once, at the next signed-in notice.
    virtual void onceSignedIn(std::function<void()> notice) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::optional<LocalPlayer> localPlayer() const = 0;
    virtual void reportAchievement(const std::string& id, int value, bool showBanner) = 0;
    // `loaded` is called once, when the list arrives.
    virtual void requestAchievements(std::function<void(const std::vector<AchievementProgress>&)> loaded) = 0;
    virtual void requestLeaderboard(const std::string& category, int playerScope, int timeScope,
                                    int rangeStart, int rangeLength) = 0;
    virtual void showAchievementsView() = 0;
};

}  // namespace controller
