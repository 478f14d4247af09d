/*
 * Builds a story world as a view onto two mission tables, cutting the same index range out of
 * each. The tables keep ownership of the missions, so they must outlive the world.
 */
#include "model/World.h"

namespace model {

std::vector<Mission*> sliceMissions(const std::vector<std::unique_ptr<Mission>>& table, int first, int last) {
    std::vector<Mission*> slice;
    // Indices outside the table are skipped, not padded: 10 to 19 on a table of 15 gives five
    // pointers.
    for (int i = first; i <= last; ++i)
        if (i >= 0 && static_cast<size_t>(i) < table.size())
            slice.push_back(table[static_cast<size_t>(i)].get());
    return slice;
}

// Inside each initialiser's brackets the name means the parameter, not the member being filled.
World::World(int startIndex, int endIndex, const std::vector<std::unique_ptr<Mission>>& missions,
             const std::vector<std::unique_ptr<Mission>>& alternativeMissions, std::string label, int worldId,
             int starsObjective, MapPoint lockPosition, ArtRef worldClass, ArtRef worldClassLocked,
             ArtRef bossClass, ArtRef bossClassLocked, ArtRef manageClass)
    : missions(sliceMissions(missions, startIndex, endIndex)),
      alternativeMission(sliceMissions(alternativeMissions, startIndex, endIndex)),
      label(std::move(label)),
      worldId(worldId),
      startIndex(startIndex),
      endIndex(endIndex),
      starsObjective(starsObjective),
      lockPosition(lockPosition),
      worldClass(std::move(worldClass)),
      worldClassLocked(std::move(worldClassLocked)),
      bossClass(std::move(bossClass)),
      bossClassLocked(std::move(bossClassLocked)),
      manageClass(std::move(manageClass)) {}

}  // namespace model
