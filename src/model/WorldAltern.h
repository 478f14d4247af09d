#pragma once
#include "model/World.h"

namespace model {

class WorldCupUserTeamData;

// What completing a robot world pays: a world-cup team to unlock, or coins.
struct WorldReward {
    const WorldCupUserTeamData* worldCupTeam = nullptr;
    int gold = 0;
};

// One robot world: five special steps.
class WorldAltern {
  public:
    WorldAltern(int startIndex, int endIndex, const std::vector<std::unique_ptr<Mission>>& missionsSpecial,
                std::string label, int worldId, MapPoint lockPosition, ArtRef worldClass,
                ArtRef worldClassLocked, ArtRef bossClass, ArtRef bossClassLocked, ArtRef manageClass,
                int minimumLevel, WorldReward elementsUnlocked);

    std::vector<Mission*> missionsSpecial;
    std::string label;
    int worldId;
    int startIndex;
    int endIndex;
    MapPoint lockPosition;
    ArtRef worldClass;
    ArtRef worldClassLocked;
    ArtRef bossClass;
    ArtRef bossClassLocked;
    ArtRef manageClass;
    int minimumLevel;
    WorldReward elementsUnlocked;
};

}  // namespace model
