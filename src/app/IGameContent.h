#pragma once

namespace app {

// The built-in content tables the start-up fills.
class IGameContent {
  public:
    virtual ~IGameContent() = default;
    // The rosters, giving every player record its id.
    virtual void initGameData() = 0;
    // The table of world-cup head images.
    virtual void initPlayerAssets() = 0;
};

}  // namespace app
