#pragma once
#include "platform/services/IGameServices.h"

namespace platform {

// The desktop has no game services: never supported, nobody signs in; each call leaves a trace line.
class DesktopGameServices : public IGameServices {
  public:
    void start() override;
    bool isSupported() const override { return false; }
    void authenticateLocalPlayer() override;
    bool isAuthenticated() const override { return false; }
    std::optional<GamePlayer> localPlayer() const override { return std::nullopt; }
    void reportAchievement(const std::string& id, double value, bool showBanner) override;
    void requestAchievements() override;
    void requestLeaderboard(const std::string& category, int playerScope, int timeScope, int rangeStart,
                            int rangeLength) override;
    void showStandardView() override;
};

}  // namespace platform
