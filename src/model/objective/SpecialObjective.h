#pragma once
#include "model/objective/PerfectObjective.h"

namespace model {

// The objective of a step of the special worlds, judged on the step's best results under its rule.
class SpecialObjective : public PerfectObjective {
  public:
    static constexpr const char* WIN_SCORING_GOAL = N_("Win scoring %1 goal%2");
    static constexpr int NO_OPPONENT_LEVEL = 99;

    explicit SpecialObjective(int step, std::string focusChallengeOn = "goals_score",
                              const std::optional<nlohmann::json>& customChallenge = std::nullopt,
                              std::optional<nlohmann::json> forceUseItems = std::nullopt,
                              int forceTeamOpponentLevel = NO_OPPONENT_LEVEL);

    std::string description() const override;
    // The opponent level the step's briefing starts the match with; NO_OPPONENT_LEVEL: the world's.
    int teamOpponentLevel() const { return _teamOpponentLevel; }

  protected:
    const LevelStats& stats() const override;

  private:
    int _teamOpponentLevel;
};

}  // namespace model
