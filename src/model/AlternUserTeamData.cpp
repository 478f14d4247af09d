/*
 * Builds a robot-world opponent by handing the whole team description to UserTeamData and keeping
 * just the world number.
 */
#include "model/AlternUserTeamData.h"

namespace model {

// The six colours share one type, so swapping two of them would still compile; keep their order
// the same as the base constructor's.
AlternUserTeamData::AlternUserTeamData(unsigned world, std::string name, std::string formationId,
                                       const std::vector<std::string>& playerIds, TeamColor homeShirtColor,
                                       TeamColor homeShortColor, TeamColor awayShirtColor,
                                       TeamColor awayShortColor, TeamColor homeKeeperColor,
                                       TeamColor awayKeeperColor, const Badge* badgeClass)
    : UserTeamData(std::move(name), std::move(formationId), playerIds, homeShirtColor, homeShortColor,
                   awayShirtColor, awayShortColor, homeKeeperColor, awayKeeperColor, badgeClass),
      _world(world) {}

}  // namespace model
