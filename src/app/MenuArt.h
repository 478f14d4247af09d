#pragma once
#include <string>
#include <vector>

#include "platform/image/BitmapData.h"

namespace app {

// The main menu stand-in's art, drawn from the vector symbols: the loading screen on the native
// layer, and the menu's pieces rasterised for the GPU stage.
class MenuArt {
  public:
    struct Piece {
        std::string name;
        platform::BitmapData pixels;
        double x = 0, y = 0;  // top left on the stage
        bool pulse = false;   // the call to action
    };

    // The "LoadingScreen" symbol, fitted and centred on a stage of that size; its text is
    // translated when the catalogue arrives.
    static void showLoadingScreen(int stageWidth, int stageHeight);
    // Backdrop, title, two players in kit and the mode buttons, translated now.
    static std::vector<Piece> menuPieces(int stageWidth, int stageHeight, double uiScale);
};

}  // namespace app
