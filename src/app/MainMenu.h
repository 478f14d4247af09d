#pragma once
#include "app/IMainMenu.h"

namespace platform {
class NativeStage;
}

namespace app {

// The game's first screen: the main menu over a demo match. From the start the native layer shows
// the loading screen; display() puts the menu's match in the screen queue, and once the menu has
// built itself Game::onReady() clears the loading screen away. Plugs the menu's targets in.
class MainMenu : public IMainMenu {
  public:
    explicit MainMenu(platform::NativeStage& stage);
    ~MainMenu() override;
    void display(bool fromStart) override;
    bool shown() const { return _shown; }
    // The menu has built and shown itself.
    bool ready() const { return _ready; }

  private:
    bool _shown = false, _ready = false;
};

}  // namespace app
