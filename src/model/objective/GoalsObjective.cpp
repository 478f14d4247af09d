#include "model/objective/GoalsObjective.h"

#include <stdexcept>

#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/objective/Challenge.h"

namespace model {

const LevelStats& GoalsObjective::statsOf(int number, bool old, bool special) {
    UserSession* user = Cache::instance().user();
    const LevelStats* s = nullptr;
    if (user) s = special ? user->getSpecialLevelStats(number) : user->getLevelStats(number, old);
    if (!s) throw std::invalid_argument("can't fin level stats for level " + std::to_string(number));
    return *s;
}

GoalsObjective::GoalsObjective(int level, std::string focusOnChallenge,
                               const std::optional<nlohmann::json>& customChallenge)
    : _level(level), _focus(std::move(focusOnChallenge)), _challenge(Challenge::defaultChallenge()) {
    if (customChallenge && customChallenge->is_object()) {
        for (const char* key : {"type", "win", "description"})
            if (customChallenge->contains(key)) _challenge[key] = (*customChallenge)[key];
    }
    _challenge["type"] = _focus;
}

const LevelStats& GoalsObjective::stats() const {
    return statsOf(_level, false, false);
}

int GoalsObjective::count() const {
    return stats().goals();
}

bool GoalsObjective::isSuccess() const {
    return Challenge::isSuccess(stats(), _challenge, _focus, false);
}

int GoalsObjective::challengeNumber(std::initializer_list<const char*> path) const {
    const nlohmann::json* node = &_challenge;
    for (const char* name : path) {
        if (!node->is_object() || !node->contains(name)) return 0;
        node = &(*node)[name];
    }
    return node->is_number() ? node->get<int>() : 0;
}

std::string GoalsObjective::worded(const std::string& textId, int number) {
    return ContentLinks::format(ContentLinks::translate(textId),
                                {std::to_string(number), number > 1 ? "s" : ""});
}

std::string GoalsObjective::description() const {
    std::string id = _challenge.value("description", std::string());
    if (_focus == "goals_total") return worded(id, challengeNumber({"win", "goals", "total"}));
    if (_focus == "goals_gap") return worded(id, challengeNumber({"win", "goals", "gap"}));
    return ContentLinks::translate(id);
}

}  // namespace model
