/*
 * Finds the profile record an objective is judged on, through the cached user session.
 */
#include "model/objective/Objective.h"

#include <stdexcept>
#include <string>

#include "model/Cache.h"
#include "model/UserSession.h"

namespace model {

const LevelStats& Objective::statsOf(int number, bool old, bool special) {
    // The instance is asked for only once a cache exists; having no user ends in the throw below.
    UserSession* user = Cache::exists() ? Cache::instance().user() : nullptr;
    const LevelStats* s = nullptr;
    if (user) s = special ? user->getSpecialLevelStats(number) : user->getLevelStats(number, old);
    if (!s) throw std::invalid_argument("can't fin level stats for level " + std::to_string(number));
    return *s;
}

}  // namespace model
