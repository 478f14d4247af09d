#pragma once

namespace app {

// The screens the main menu's buttons lead to, one line a target: a mode joins the menu here.
class MenuTargets {
  public:
    static void install();
    // The world selector and the maps it leads to, and their ways back to it (install() includes it).
    static void installWorldMaps();
    static void uninstallWorldMaps();
    // Every maker and destination forgotten, so nothing of one run leaks into the next.
    static void uninstall();
};

}  // namespace app
