#pragma once
#include <memory>
#include <vector>

#include "model/World.h"
#include "model/WorldAltern.h"

namespace model {

// The four story worlds and the four robot worlds.
class WorldData {
  public:
    static const std::vector<std::unique_ptr<World>>& worlds();
    // Empty until build().
    static const std::vector<std::unique_ptr<WorldAltern>>& alternWorlds();
    static World* getWorldByLevel(int level);
    static WorldAltern* getAlternWorldByRef(int ref);
    // Fills the robot worlds once; later calls change nothing.
    static void build();
};

}  // namespace model
