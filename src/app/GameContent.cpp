#include "app/GameContent.h"

#include "model/GameData.h"
#include "model/PlayerAssetsData.h"

namespace app {

void GameContent::initGameData() {
    model::GameData::init();
}

void GameContent::initPlayerAssets() {
    model::PlayerAssetsData::init();
}

}  // namespace app
