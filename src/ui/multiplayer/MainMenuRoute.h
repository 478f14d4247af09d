#pragma once
#include <functional>

namespace ui {

// The way from the multiplayer screens back to the main menu, which lives above them: the start-up
// installs how the menu is built and shown; every exit of the lobby and of a network match calls
// show(). Without an installed way, show() only counts (tests, developer runs).
class MainMenuRoute {
  public:
    using Show = std::function<void()>;
    static void install(Show show);
    static void show();
    static int shownCount();
    static void resetCount();
};

}  // namespace ui
