#pragma once
#include <cstdint>

#include "app/IMainMenu.h"

namespace platform {
class NativeStage;
}

namespace app {

// Stands in for the main menu over a demo match: it "loads its art" over one frame, then calls
// Game::onReady() as the real start screen does.
class MainMenuStandIn : public IMainMenu {
  public:
    explicit MainMenuStandIn(platform::NativeStage& stage) : _stage(stage) {}
    ~MainMenuStandIn() override;
    void display(bool fromStart) override;
    bool shown() const { return _shown; }
    bool ready() const { return _ready; }

  private:
    platform::NativeStage& _stage;
    bool _shown = false, _ready = false;
    uint64_t _timer = 0;
};

}  // namespace app
