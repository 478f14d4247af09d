#pragma once
#include "model/UserTeamData.h"

namespace model {

// A robot-world opponent: a team record with its robot world's number.
class AlternUserTeamData : public UserTeamData {
  public:
    AlternUserTeamData(unsigned world, std::string name, std::string formationId,
                       const std::vector<std::string>& playerIds, TeamColor homeShirtColor,
                       TeamColor homeShortColor, TeamColor awayShirtColor, TeamColor awayShortColor,
                       TeamColor homeKeeperColor, TeamColor awayKeeperColor, const Badge* badgeClass);
    unsigned world() const { return _world; }

  private:
    unsigned _world;
};

}  // namespace model
