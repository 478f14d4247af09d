#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/Mission.h"
#include "model/PlayerAssetsData.h"

namespace model {

struct MapPoint {
    double x = 0;
    double y = 0;
};

// One story world: its ten levels as slices of the mission tables, its name and its art.
class World {
  public:
    World(int startIndex, int endIndex, const std::vector<std::unique_ptr<Mission>>& missions,
          const std::vector<std::unique_ptr<Mission>>& alternativeMissions, std::string label, int worldId,
          int starsObjective, MapPoint lockPosition, ArtRef worldClass, ArtRef worldClassLocked,
          ArtRef bossClass, ArtRef bossClassLocked, ArtRef manageClass);

    std::vector<Mission*> missions;
    std::vector<Mission*> alternativeMission;
    std::string label;
    int worldId;
    int startIndex;
    int endIndex;
    int starsObjective;
    MapPoint lockPosition;
    ArtRef worldClass;
    ArtRef worldClassLocked;  // empty: the world is always open
    ArtRef bossClass;
    ArtRef bossClassLocked;
    ArtRef manageClass;
};

// Slices entries first..last (both included) of a mission table.
std::vector<Mission*> sliceMissions(const std::vector<std::unique_ptr<Mission>>& table, int first, int last);

}  // namespace model
