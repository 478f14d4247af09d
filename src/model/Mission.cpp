/*
 * Tracks which of a mission's objectives are met and whether all were met together. _stored keeps
 * one flag per objective from the latest saveSuccessses or objectivesJustCompleted call, and the
 * latter reports changes against it. The perfect unlock, once set, stays until resetForTests.
 */
#include "model/Mission.h"

#include <stdexcept>

namespace model {

Mission::Mission(std::vector<std::unique_ptr<IObjective>> achievments,
                 std::optional<nlohmann::json> specialRule)
    : _achievments(std::move(achievments)), _specialRule(std::move(specialRule)) {
    if (_achievments.size() > 3) throw std::invalid_argument("must have 3 achievments max");
    _stored.assign(_achievments.size(), false);
}

bool Mission::allMet() const {
    for (const auto& a : _achievments)
        if (!a->isSuccess()) return false;
    return true;
}

void Mission::resetForTests() {
    _stored.assign(_achievments.size(), false);
    _perfectUnlock = false;
}

void Mission::isPerfectUnlock() {
    if (allMet()) _perfectUnlock = true;
}

void Mission::saveSuccessses() {
    bool all = true;
    for (size_t i = 0; i < _achievments.size(); ++i) {
        _stored[i] = _achievments[i]->isSuccess();
        all = all && _stored[i];
    }
    if (all) _perfectUnlock = true;
}

// Each call moves the baseline, so a completion is reported once; an objective that lapses and is
// met again is reported again.
std::vector<bool> Mission::objectivesJustCompleted() {
    std::vector<bool> flags(_achievments.size(), false);
    for (size_t i = 0; i < _achievments.size(); ++i) {
        bool now = _achievments[i]->isSuccess();
        flags[i] = now && !_stored[i];
        _stored[i] = now;
    }
    return flags;
}

}  // namespace model
