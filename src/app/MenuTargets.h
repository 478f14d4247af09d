#pragma once

namespace app {

// The screens the main menu's buttons lead to, one line a target: a mode joins the menu here.
class MenuTargets {
  public:
    static void install();
};

}  // namespace app
