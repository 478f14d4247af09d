/*
 * Cuts a robot world's steps out of the special mission table with sliceMissions and stores the
 * other arguments as given. The missions stay owned by that table, which must outlive the world.
 */
#include "model/WorldAltern.h"

namespace model {

// The reward is copied with its plain team pointer, so that team is not owned here either.
WorldAltern::WorldAltern(int startIndex, int endIndex,
                         const std::vector<std::unique_ptr<Mission>>& missionsSpecial, std::string label,
                         int worldId, MapPoint lockPosition, ArtRef worldClass, ArtRef worldClassLocked,
                         ArtRef bossClass, ArtRef bossClassLocked, ArtRef manageClass, int minimumLevel,
                         WorldReward elementsUnlocked)
    : missionsSpecial(sliceMissions(missionsSpecial, startIndex, endIndex)),
      label(std::move(label)),
      worldId(worldId),
      startIndex(startIndex),
      endIndex(endIndex),
      lockPosition(lockPosition),
      worldClass(std::move(worldClass)),
      worldClassLocked(std::move(worldClassLocked)),
      bossClass(std::move(bossClass)),
      bossClassLocked(std::move(bossClassLocked)),
      manageClass(std::move(manageClass)),
      minimumLevel(minimumLevel),
      elementsUnlocked(elementsUnlocked) {}

}  // namespace model
