/*
 * Judges by the perfect figures of the record and, unlike GoalsObjective, picks the number to show
 * by the text id instead of the focus key.
 */
#include "model/objective/PerfectObjective.h"

#include "model/objective/Challenge.h"

namespace model {

PerfectObjective::PerfectObjective(int step, std::string focusChallengeOn,
                                   const std::optional<nlohmann::json>& customChallenge,
                                   std::optional<nlohmann::json> forceUseItems)
    : GoalsObjective(step, std::move(focusChallengeOn), customChallenge),
      _forceUseItems(std::move(forceUseItems)) {}

// stats() is virtual, so a subclass with another record is judged by the same perfect test.
bool PerfectObjective::isSuccess() const {
    return Challenge::isSuccess(stats(), challenge(), focusOnChallenge(), true);
}

std::optional<std::string> PerfectObjective::wordedById(const std::string& id) const {
    // The gap serves as the winner's goals, since the loser has 0; the text has no %2, so no
    // plural is passed.
    if (id == WIN_SCORE_PERFECT) return worded(id, challengeNumber({"win", "goals", "gap"}), false);
    if (id == GoalsObjective::WIN_BY_GOAL) return worded(id, challengeNumber({"win", "goals", "gap"}));
    if (id == WIN_WITH_POSSESSION) return worded(id, challengeNumber({"win", "possession", "total"}), false);
    if (id == GoalsObjective::WIN_WITH_GOAL) return worded(id, challengeNumber({"win", "goals", "total"}));
    if (id == WIN_GOLDEN_GOAL) return ContentLinks::translate(id);
    return std::nullopt;
}

std::string PerfectObjective::description() const {
    std::string id = challenge().value("description", std::string());
    if (describedAsDefault()) return id;
    return wordedById(id).value_or(id);
}

}  // namespace model
