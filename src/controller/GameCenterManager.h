#pragma once
#include <optional>
#include <string>
#include <vector>

#include "controller/ports/IAchievementTable.h"
#include "controller/ports/IProfile.h"
#include "platform/services/IGameServices.h"

namespace controller {

// Signs the player in to the game services and reports the achievements the profile has reached.
// Static members only; start-up binds the services and calls init() on iOS alone, so elsewhere
// every report is skipped.
class GameCenterManager {
  public:
    static constexpr unsigned WALLET_COIN = 0;
    static constexpr unsigned WALLET_CASH = 1;

    static bool _isSupported;
    static bool _isAuthenticated;

    struct Ports {
        platform::IGameServices* services = nullptr;
        const IAchievementTable* table = nullptr;
        const ICareerInfo* career = nullptr;
        ProfileSource profile;
    };
    static void bind(Ports ports);
    // Tests: unbinds and forgets the sign-in.
    static void reset();

    static void init();
    // Every check once. At sign-in; when the profile is not loaded yet it runs at profileReady().
    static void onInit();
    // Start-up calls this once the profile exists.
    static void profileReady();

    static void completeAnAchievement(const std::optional<AchievementRecord>& obj, bool showNotif = true);
    static void getAllAchievements(bool showAchievements = false);
    static void getLeaderboard(const std::string& category, int playerScope = 0, int timeScope = 2,
                               int rangeStart = 1, int rangeLength = 25);
    static const std::optional<std::vector<platform::AchievementRecord>>& achievements();
    static const std::optional<platform::GamePlayer>& localPlayer();

    static void checkWelcome();
    static void checkLevelPlayer();
    static void checkWorldsUnlock();
    static void checkUnlockTournament();
    static void checkNumberOfGamePlayed();
    static void checkNumberOfGameWon();
    static void checkNumberOfGoals();
    static void checkNumberOfDiamond();
    // `value`: objectives of the level met for the first time in the match just played.
    static void checkDiamondsInAGame(int value);
    static void checkPlayersHired();
    static void checkWallet(unsigned type);
    static void checkWinTournament();

  private:
    static IProfile* profile();
    static std::optional<AchievementRecord> record(const std::string& id);
    static void checkFamily(AchievementFamily family, const std::string& prefix, long long reached);
};

}  // namespace controller
