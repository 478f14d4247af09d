#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/WorldCupKeeperData.h"
#include "model/WorldCupPlayerData.h"

namespace model {

// The world-cup squads: a field-player list for each of the 18 teams and a keeper list for each
// but Italy, which plays the career's star keeper. The career's id maps give the records their
// ids under the squad codes; teams only ever hold clones of them.
class WorldCupPlayersData {
  public:
    using Players = std::vector<std::unique_ptr<WorldCupPlayerData>>;
    using Keepers = std::vector<std::unique_ptr<WorldCupKeeperData>>;
    using CodedSquads = std::vector<std::pair<std::string, std::vector<BasePlayerData*>>>;

    static const Players& argentina_players();
    static const Players& england_players();
    static const Players& germany_players();
    static const Players& portugal_players();
    static const Players& mexico_players();
    static const Players& uruguay_players();
    static const Players& netherlands_players();
    static const Players& russia_players();
    static const Players& belgium_players();
    static const Players& brazil_players();
    static const Players& france_players();
    static const Players& italy_players();
    static const Players& japan_players();
    static const Players& korea_players();
    static const Players& spain_players();
    static const Players& usa_players();
    static const Players& zombie_players();
    static const Players& robot_players();

    static const Keepers& argentina_keepers();
    static const Keepers& england_keepers();
    static const Keepers& germany_keepers();
    static const Keepers& portugal_keepers();
    static const Keepers& mexico_keepers();
    static const Keepers& uruguay_keepers();
    static const Keepers& netherlands_keepers();
    static const Keepers& russia_keepers();
    static const Keepers& belgium_keepers();
    static const Keepers& brazil_keepers();
    static const Keepers& france_keepers();
    static const Keepers& japan_keepers();
    static const Keepers& korea_keepers();
    static const Keepers& spain_keepers();
    static const Keepers& usa_keepers();
    static const Keepers& zombie_keepers();
    static const Keepers& robot_keepers();

    // Squad code → records, for the id maps: field players under "arg", keepers under "arg" too
    // (the maps add the "k").
    static const CodedSquads& fieldSquads();
    static const CodedSquads& keeperSquads();
};

}  // namespace model
