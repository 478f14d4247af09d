#include "model/objective/OldGoalsObjective.h"

#include "model/objective/GoalsObjective.h"

namespace model {

OldGoalsObjective::OldGoalsObjective(int goalsObjective, int level)
    : _goalsObjective(goalsObjective), _level(level) {}

int OldGoalsObjective::count() const {
    return GoalsObjective::statsOf(_level, true, false).goals();
}

std::string OldGoalsObjective::description() const {
    return ContentLinks::format(ContentLinks::translate(N_("win by %1 goal%2")),
                                {std::to_string(_goalsObjective), _goalsObjective > 1 ? "s" : ""});
}

}  // namespace model
