#pragma once
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "model/ContentLinks.h"
#include "model/objective/IObjective.h"
#include "model/objective/Objective.h"

namespace model {

// An objective of a story level: a challenge (its thresholds) and the key of the test it makes,
// judged on the level's best results of matches played without the special rule.
class GoalsObjective : public Objective, public IObjective {
  public:
    static constexpr const char* WIN_WITH_GOAL = N_("Win with %1 goal%2");
    static constexpr const char* WIN_BY_GOAL = N_("Win by %1 goal%2");

    // The challenge starts as the default one; the top-level entries of `customChallenge` replace
    // theirs whole; its type becomes the key.
    explicit GoalsObjective(int level, std::string focusOnChallenge = "goals_score",
                            const std::optional<nlohmann::json>& customChallenge = std::nullopt);

    // The plain best goal difference against 3, for every kind of objective.
    double progress() const override { return count() / 3.0; }
    int total() const override { return 3; }
    int count() const override;
    std::string description() const override;
    bool isSuccess() const override;

    const nlohmann::json& challenge() const { return _challenge; }
    const std::string& focusOnChallenge() const { return _focus; }

  protected:
    // The record the objective is judged on.
    virtual const LevelStats& stats() const { return levelStats(); }
    // The challenge's value at a path, or nothing when it holds no number there.
    const nlohmann::json* challengeNumber(std::initializer_list<const char*> path) const;
    // The translated text with the number as %1 and, when `plural`, "s" as %2 for numbers above 1.
    static std::string worded(const std::string& textId, const nlohmann::json* number, bool plural = true);
    bool describedAsDefault() const;

  private:
    std::string _focus;
    nlohmann::json _challenge;
};

}  // namespace model
