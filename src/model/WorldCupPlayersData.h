#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/WorldCupKeeperData.h"
#include "model/WorldCupPlayerData.h"

namespace model {

// The world-cup squads, registered in the career's id maps under their codes. The national squads
// here are plain stand-ins (even mid-table values) until the world-cup mode brings its own rows;
// Zombieland copies the career's zombies and Robotics carries the first eleven robot names.
class WorldCupPlayersData {
  public:
    using Squad = std::vector<std::unique_ptr<WorldCupBasePlayerData>>;
    // Code → squad, field players and keepers; Italy has no keeper list.
    static const std::vector<std::pair<std::string, std::vector<BasePlayerData*>>>& fieldSquads();
    static const std::vector<std::pair<std::string, std::vector<BasePlayerData*>>>& keeperSquads();
};

}  // namespace model
