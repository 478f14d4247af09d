#pragma once
#include "model/objective/PerfectObjective.h"

namespace model {

// The objective of a special step of the robot worlds.
class SpecialObjective : public PerfectObjective {
  public:
    static constexpr const char* WIN_SCORING_GOAL = N_("Win scoring %1 goal%2");
    static constexpr int NO_OPPONENT_LEVEL = 99;

    explicit SpecialObjective(int step, std::string focusChallengeOn = "goals_score",
                              const std::optional<nlohmann::json>& customChallenge = std::nullopt,
                              std::optional<nlohmann::json> forceUseItems = std::nullopt,
                              int forceTeamOpponentLevel = NO_OPPONENT_LEVEL);

    std::string description() const override;
    int teamOpponentLevel() const { return _teamOpponentLevel; }

  protected:
    const LevelStats& stats() const override;

  private:
    int _teamOpponentLevel;
};

}  // namespace model
