/*
 * Chooses opponents by indexing the level tables, whose rows keep ownership of the teams returned.
 * For story levels the user's badge decides whether the index moves on by one.
 */
#include "controller/TeamBuilder.h"

#include <string>

#include "model/Cache.h"
#include "model/TeamData.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"

namespace controller {

model::UserTeamData* TeamBuilder::generateAITeam(int /*playersCount*/, int level) const {
    const auto& rows = model::TeamData::levelToTeam();
    const model::UserSession* user = model::Cache::instance().user();
    const model::Badge* badge =
        user && user->team() ? user->team()->badgeClass() : model::TeamData::defaultBadge();
    int k = -1;
    // Finds the first row wearing the user's badge; k stays -1 when there is none.
    for (size_t i = 0; i < rows.size(); ++i)
        if (badge && badge->sameAs(rows[i]->badgeClass())) {
            k = static_cast<int>(i);
            break;
        }
    int row = level - 1;
    if (k < 0) {
        // A badge no level team wears: play the level's own row rather than fail.
        platform::Debug::trace("TeamBuilder: the user's badge " +
                               (badge ? badge->key : std::string("(none)")) + " is in no level team; level " +
                               std::to_string(level) + " plays row " + std::to_string(row));
    } else if (level - 1 >= k) {
        // From the user's own row onwards, levels skip one row. With the badge in row 3, level 3
        // plays row 2 and level 4 plays row 4.
        row = level;
    }
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return nullptr;
    return rows[static_cast<size_t>(row)].get();
}

model::AlternUserTeamData* TeamBuilder::generateAlternAITeam(int step) const {
    const auto& rows = model::TeamData::levelAlternToTeam();
    // Steps count from 1, so step 1 is row 0.
    if (step < 1 || static_cast<size_t>(step) > rows.size()) return nullptr;
    return rows[static_cast<size_t>(step - 1)].get();
}

}  // namespace controller
