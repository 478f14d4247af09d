#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/FieldData.h"
#include "model/WorldCupUserTeamData.h"

namespace model {

// The 18 teams of the world cup, their badges, names and pitch. A team's position in the table
// is its team index, which profiles and brackets save: entries are only ever appended.
class WorldCupTeamData {
  public:
    static const std::vector<std::unique_ptr<WorldCupUserTeamData>>& worldcupTeams();
    // A new list of the same entries by shown name, the order of the team choice.
    static std::vector<const WorldCupUserTeamData*> orderedWorldCupTeams();
    // 1 when a sorts after b, -1 before, 0 level: plain letters by character code (upper case
    // first), then the number the digits make.
    static int sortAlphaNum(const std::string& a, const std::string& b);

    static const std::vector<const Badge*>& badges();
    static const Badge* argBadge();
    static const Badge* engBadge();
    static const Badge* gerBadge();
    static const Badge* porBadge();
    static const Badge* mexBadge();
    static const Badge* uruBadge();
    static const Badge* nedBadge();
    static const Badge* rusBadge();
    static const Badge* belBadge();
    static const Badge* braBadge();
    static const Badge* fraBadge();
    static const Badge* itaBadge();
    static const Badge* jpnBadge();
    static const Badge* korBadge();
    static const Badge* espBadge();
    static const Badge* usaBadge();
    static const Badge* zmbBadge();
    static const Badge* rbBadge();
    static const std::map<std::string, std::string>& statWorldCupTeamNames();
    static const FieldData& worldCupField();
    static const WorldCupUserTeamData* getTeamByInitials(const std::string& initials);
    static const WorldCupUserTeamData* getTeamByColor(const TeamColor& shirt, const TeamColor& shortColor);
    static const WorldCupUserTeamData* getTeamByBadge(const Badge* badge);
};

}  // namespace model
