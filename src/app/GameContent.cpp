#include "app/GameContent.h"

#include "model/GameData.h"
#include "model/PlayerAssetsData.h"

namespace app {

void GameContent::initGameData() {
    // The rosters are static tables: their ids are given once a process (a record's id is set once).
    if (!model::GameData::initialised()) model::GameData::init();
}

void GameContent::initPlayerAssets() {
    model::PlayerAssetsData::init();
}

}  // namespace app
