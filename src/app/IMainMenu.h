#pragma once

namespace app {

// The first screen: the main menu over a demo match. It loads its own art and, once loaded, its
// start screen calls Game::onReady().
class IMainMenu {
  public:
    virtual ~IMainMenu() = default;
    virtual void display(bool fromStart) = 0;
};

}  // namespace app
