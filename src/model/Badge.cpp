/*
 * Finds a badge by key, searching TeamData's list before WorldCupTeamData's; the first match wins.
 */
#include "model/Badge.h"

#include "model/TeamData.h"
#include "model/WorldCupTeamData.h"

namespace model {

const Badge* Badge::byKey(const std::string& key) {
    for (const Badge* b : TeamData::badges())
        if (b->key == key) return b;
    for (const Badge* b : WorldCupTeamData::badges())
        if (b->key == key) return b;
    return nullptr;
}

}  // namespace model
