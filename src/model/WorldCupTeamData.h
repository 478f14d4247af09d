#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/FieldData.h"
#include "model/WorldCupUserTeamData.h"

namespace model {

// The 18 teams of the world cup, their badges, names and pitch.
class WorldCupTeamData {
  public:
    static const std::vector<std::unique_ptr<WorldCupUserTeamData>>& worldcupTeams();
    static const std::vector<const Badge*>& badges();
    static const Badge* rbBadge();
    static const std::map<std::string, std::string>& statWorldCupTeamNames();
    static const FieldData& worldCupField();
    static const WorldCupUserTeamData* getTeamByInitials(const std::string& initials);
    static const WorldCupUserTeamData* getTeamByColor(const TeamColor& shirt, const TeamColor& shortColor);
    static const WorldCupUserTeamData* getTeamByBadge(const Badge* badge);
};

}  // namespace model
