#pragma once
#include "model/objective/GoalsObjective.h"

namespace model {

// The objective of a level's alternative mission: judged on the level's best results of matches
// played under its special rule.
class PerfectObjective : public GoalsObjective {
  public:
    static constexpr const char* WIN_WITH_POSSESSION = N_("Win with %1% of possessions");
    static constexpr const char* WIN_SCORE_PERFECT = N_("Win %1 - 0");
    static constexpr const char* WIN_GOLDEN_GOAL = N_("Golden goal!");

    explicit PerfectObjective(int step, std::string focusChallengeOn = "goals_score",
                              const std::optional<nlohmann::json>& customChallenge = std::nullopt,
                              std::optional<nlohmann::json> forceUseItems = std::nullopt);

    // Worded by its text id; an id it does not know is shown as it stands.
    std::string description() const override;
    bool isSuccess() const override;
    const std::optional<nlohmann::json>& forceUseItems() const { return _forceUseItems; }
    void setForceUseItems(std::optional<nlohmann::json> items) { _forceUseItems = std::move(items); }

  protected:
    // The wording of the ids this kind knows; nullopt for any other.
    std::optional<std::string> wordedById(const std::string& id) const;

  private:
    std::optional<nlohmann::json> _forceUseItems;
};

}  // namespace model
