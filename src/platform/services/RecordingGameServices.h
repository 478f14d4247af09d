#pragma once
#include <stdexcept>

#include "platform/services/CallLog.h"
#include "platform/services/IGameServices.h"

namespace platform {

// Test double: records every call; the test decides support, signs the player in and hands out lists.
class RecordingGameServices : public IGameServices {
  public:
    struct Report {
        std::string id;
        double value;
        bool showBanner;
    };

    void start() override;
    bool isSupported() const override { return supported; }
    void authenticateLocalPlayer() override;
    bool isAuthenticated() const override { return _player.has_value(); }
    std::optional<GamePlayer> localPlayer() const override { return _player; }
    void reportAchievement(const std::string& id, double value, bool showBanner) override;
    void requestAchievements() override;
    void requestLeaderboard(const std::string& category, int playerScope, int timeScope, int rangeStart,
                            int rangeLength) override;
    void showStandardView() override;

    // Driving the double.
    void completeSignIn(GamePlayer player);
    void deliverAchievements(std::vector<AchievementRecord> list);
    // The next call throws std::runtime_error(message), as a failing service would.
    void failNextCall(std::string message) { _failure = std::move(message); }

    bool supported = true;
    CallLog calls;
    std::vector<Report> reports;

  private:
    void maybeFail();
    std::optional<GamePlayer> _player;
    std::string _failure;
};

}  // namespace platform
