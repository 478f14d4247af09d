/*
 * Implements the game services port for a device without any: the state queries return fixed
 * negative answers, and the requests are overridden to do no real work.
 */
#pragma once
#include "controller/ports/IGameServices.h"

namespace controller {

// The desktop has no game services: not supported, never signed in, requests never answered.
class DesktopGameServices : public IGameServices {
  public:
    void start() override;
    bool isSupported() const override { return false; }
    void authenticateLocalPlayer() override;
    // The callback is destroyed uncalled, in keeping with isAuthenticated(), which never becomes
    // true.
    void onceSignedIn(std::function<void()>) override {}
    bool isAuthenticated() const override { return false; }
    // Callers must check for an empty result before reading the player.
    std::optional<LocalPlayer> localPlayer() const override { return std::nullopt; }
    void reportAchievement(const std::string& id, int value, bool showBanner) override;
    void requestAchievements(std::function<void(const std::vector<AchievementProgress>&)>) override;
    void requestLeaderboard(const std::string& category, int, int, int, int) override;
    void showAchievementsView() override;
};

}  // namespace controller
