#include "app/ContentTables.h"

#include "model/GameData.h"
#include "model/PlayerAssetsData.h"

namespace app {

void ContentTables::initGameData() {
    // The rosters keep their ids for the whole process; a second root must not set them again.
    if (!model::GameData::initialised()) model::GameData::init();
}

void ContentTables::initPlayerAssets() {
    model::PlayerAssetsData::init();
}

}  // namespace app
