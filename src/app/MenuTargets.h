#pragma once

namespace app {

// The screens the main menu's buttons lead to, one line a target: a mode joins the menu here.
class MenuTargets {
  public:
    static void install();
    // Every maker and destination forgotten, so nothing of one run leaks into the next.
    static void uninstall();
};

}  // namespace app
