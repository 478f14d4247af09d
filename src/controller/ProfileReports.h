#pragma once
#include "model/IProfileReports.h"

namespace controller {

// What the profile reports after a change, passed on to the game-services checks and the analytics
// logger. Either may be missing (not signed in, not built yet): then the report goes nowhere.
class ProfileReports : public model::IProfileReports {
  public:
    // Holds nothing of its own, so one lives for the whole run.
    static ProfileReports& instance();

    void checkLevelPlayer() override;
    void checkNumberOfGameWon() override;
    void checkNumberOfGamePlayed() override;
    void checkPlayersHired() override;
    void checkWallet(unsigned type) override;
    void logEvent(const std::string& name) override;
};

}  // namespace controller
