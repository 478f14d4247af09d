#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "model/ContentLinks.h"
#include "model/objective/IObjective.h"

namespace model {

// An objective of a story level, read from the level's best results.
class GoalsObjective : public IObjective {
  public:
    static constexpr const char* WIN_WITH_GOAL = "Win with %1 goal%2";
    static constexpr const char* WIN_BY_GOAL = "Win by %1 goal%2";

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

  protected:
    // Throws std::invalid_argument "can't fin level stats for level N" when there are none.
    virtual const ObjectiveStats& stats() const;
    int challengeNumber(std::initializer_list<const char*> path) const;
    // The text id filled with a number: "s" as %2 when the number is above 1.
    static std::string worded(const std::string& textId, int number);

  private:
    int _level;
    std::string _focus;
    nlohmann::json _challenge;
};

// An objective of a story level met under its special rule.
class PerfectObjective : public GoalsObjective {
  public:
    static constexpr const char* WIN_WITH_POSSESSION = "Win with %1% of possessions";
    static constexpr const char* WIN_SCORE_PERFECT = "Win %1 - 0";
    static constexpr const char* WIN_GOLDEN_GOAL = "Golden goal!";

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

// The objective of a special step of the robot worlds.
class SpecialObjective : public PerfectObjective {
  public:
    static constexpr const char* WIN_SCORING_GOAL = "Win scoring %1 goal%2";
    static constexpr int NO_OPPONENT_LEVEL = 99;

    explicit SpecialObjective(int step, std::string focusChallengeOn = "goals_score",
                              const std::optional<nlohmann::json>& customChallenge = std::nullopt,
                              std::optional<nlohmann::json> forceUseItems = std::nullopt,
                              int forceTeamOpponentLevel = NO_OPPONENT_LEVEL);

    std::string description() const override;
    int teamOpponentLevel() const { return _teamOpponentLevel; }

  protected:
    const ObjectiveStats& stats() const override;

  private:
    int _teamOpponentLevel;
};

// An objective of the previous profile format: a winning margin of at least n.
class OldGoalsObjective : public IObjective {
  public:
    OldGoalsObjective(int goalsObjective, int level);
    double progress() const override { return static_cast<double>(count()) / _goalsObjective; }
    int total() const override { return _goalsObjective; }
    int count() const override;
    std::string description() const override;
    bool isSuccess() const override { return count() >= _goalsObjective; }

  private:
    int _goalsObjective;
    int _level;
};

}  // namespace model
