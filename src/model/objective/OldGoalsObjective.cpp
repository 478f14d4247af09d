/*
 * Reads and words a winning-margin objective, asking for the level's record with the old flag set.
 */
#include "model/objective/OldGoalsObjective.h"

#include "model/ContentLinks.h"

namespace model {

OldGoalsObjective::OldGoalsObjective(int goalsObjective, int level)
    : Objective(level), _goalsObjective(goalsObjective) {}

int OldGoalsObjective::count() const {
    return statsOf(level(), true, false).goals();
}

// A margin of 2 fills in "2" and "s", 1 fills in "1" and nothing.
std::string OldGoalsObjective::description() const {
    return ContentLinks::format(ContentLinks::translate(N_("win by %1 goal%2")),
                                {std::to_string(_goalsObjective), _goalsObjective > 1 ? "s" : ""});
}

}  // namespace model
