/*
 * Moves the perfect objective onto the records of special steps and adds one more text.
 */
#include "model/objective/SpecialObjective.h"

namespace model {

SpecialObjective::SpecialObjective(int step, std::string focusChallengeOn,
                                   const std::optional<nlohmann::json>& customChallenge,
                                   std::optional<nlohmann::json> forceUseItems, int forceTeamOpponentLevel)
    : PerfectObjective(step, std::move(focusChallengeOn), customChallenge, std::move(forceUseItems)),
      _teamOpponentLevel(forceTeamOpponentLevel) {}

// The inherited count() and isSuccess() read this record too, so both follow the step.
const LevelStats& SpecialObjective::stats() const {
    return statsOf(level(), false, true);
}

std::string SpecialObjective::description() const {
    std::string id = challenge().value("description", std::string());
    if (describedAsDefault()) return id;
    // Tested here first because wordedById() does not know this id.
    if (id == WIN_SCORING_GOAL) return worded(id, challengeNumber({"win", "goals", "total"}));
    return wordedById(id).value_or(id);
}

}  // namespace model
