#pragma once
#include "model/objective/GoalsObjective.h"

namespace model {

// An objective of a story level met under its special rule.
class PerfectObjective : public GoalsObjective {
  public:
    static constexpr const char* WIN_WITH_POSSESSION = N_("Win with %1% of possessions");
    static constexpr const char* WIN_SCORE_PERFECT = N_("Win %1 - 0");
    static constexpr const char* WIN_GOLDEN_GOAL = N_("Golden goal!");

    explicit PerfectObjective(int step, std::string focusChallengeOn = "goals_score",
                              const std::optional<nlohmann::json>& customChallenge = std::nullopt,
                              std::optional<nlohmann::json> forceUseItems = std::nullopt);

    std::string description() const override;
    bool isSuccess() const override;
    const std::optional<nlohmann::json>& forceUseItems() const { return _forceUseItems; }
    void setForceUseItems(std::optional<nlohmann::json> items) { _forceUseItems = std::move(items); }

  private:
    std::optional<nlohmann::json> _forceUseItems;
};

}  // namespace model
