#pragma once

namespace app {

// The start-up's loading screen on the native layer, drawn from its vector symbol until the main
// menu has built itself.
class MenuArt {
  public:
    // The "LoadingScreen" symbol, fitted and centred on a stage of that size; its text is
    // translated when the catalogue arrives.
    static void showLoadingScreen(int stageWidth, int stageHeight);
};

}  // namespace app
