#pragma once
#include <string>

namespace model {

// What the profile tells the services above it after a change: the achievement checks of the game
// services and the analytics events. Start-up installs the managers behind it.
class IProfileReports {
  public:
    static constexpr unsigned WALLET_COIN = 0;
    static constexpr unsigned WALLET_CASH = 1;

    virtual ~IProfileReports() = default;
    virtual void checkLevelPlayer() = 0;
    virtual void checkNumberOfGameWon() = 0;
    virtual void checkNumberOfGamePlayed() = 0;
    virtual void checkPlayersHired() = 0;
    // WALLET_COIN or WALLET_CASH.
    virtual void checkWallet(unsigned type) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

}  // namespace model
