#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "model/ContentLinks.h"
#include "model/LevelStats.h"
#include "model/objective/IObjective.h"

namespace model {

// An objective of a story level, read from the level's best results.
class GoalsObjective : public IObjective {
  public:
    static constexpr const char* WIN_WITH_GOAL = N_("Win with %1 goal%2");
    static constexpr const char* WIN_BY_GOAL = N_("Win by %1 goal%2");

    explicit GoalsObjective(int level, std::string focusOnChallenge = "goals_score",
                            const std::optional<nlohmann::json>& customChallenge = std::nullopt);

    double progress() const override { return count() / 3.0; }
    int total() const override { return 3; }
    int count() const override;
    std::string description() const override;
    bool isSuccess() const override;

    const nlohmann::json& challenge() const { return _challenge; }
    const std::string& focusOnChallenge() const { return _focus; }
    int level() const { return _level; }

    // The profile's best results of a level (the previous format's with `old`) or special step.
    // Throws std::invalid_argument "can't fin level stats for level N" when there are none.
    static const LevelStats& statsOf(int number, bool old, bool special);

  protected:
    // Throws std::invalid_argument "can't fin level stats for level N" when there are none.
    virtual const LevelStats& stats() const;
    int challengeNumber(std::initializer_list<const char*> path) const;
    // The text id filled with a number: "s" as %2 when the number is above 1.
    static std::string worded(const std::string& textId, int number);

  private:
    int _level;
    std::string _focus;
    nlohmann::json _challenge;
};

}  // namespace model
