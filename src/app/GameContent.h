#pragma once
#include "app/IGameContent.h"

namespace app {

// The built-in career content: roster ids and the world-cup head images.
class GameContent : public IGameContent {
  public:
    void initGameData() override;
    void initPlayerAssets() override;
};

}  // namespace app
