/*
 * Declares the adapter between the game-services port and the platform. It has no data members:
 * its address is what marks its listeners on the shared service, and the destructor uses that
 * address to take them off.
 */
#pragma once
#include "controller/ports/IGameServices.h"

namespace controller {

// The game-services port over the platform's game services.
class PlatformGameServices : public IGameServices {
  public:
    ~PlatformGameServices() override;
    void start() override;
    bool isSupported() const override;
    void authenticateLocalPlayer() override;
    void onceSignedIn(std::function<void()> notice) override;
    bool isAuthenticated() const override;
    std::optional<LocalPlayer> localPlayer() const override;
    void reportAchievement(const std::string& id, int value, bool showBanner) override;
    // Each call registers another listener; an earlier one still waiting is not removed here.
    void requestAchievements(std::function<void(const std::vector<AchievementProgress>&)> loaded) override;
    void requestLeaderboard(const std::string& category, int playerScope, int timeScope, int rangeStart,
                            int rangeLength) override;
    void showAchievementsView() override;
};

}  // namespace controller
