#pragma once
#include "app/IGameContent.h"

namespace app {

// Until the content tables are merged: remembers that the start-up asked for them.
class DesktopContent : public IGameContent {
  public:
    void initGameData() override { _gameData = true; }
    void initPlayerAssets() override { _playerAssets = true; }
    bool gameData() const { return _gameData; }
    bool playerAssets() const { return _playerAssets; }

  private:
    bool _gameData = false, _playerAssets = false;
};

}  // namespace app
