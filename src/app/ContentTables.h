#pragma once
#include "app/IGameContent.h"

namespace app {

// The built-in content tables: the rosters' ids and the world-cup head images.
class ContentTables : public IGameContent {
  public:
    void initGameData() override;
    void initPlayerAssets() override;
};

}  // namespace app
