#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace model {
class BasePlayerData;
}

namespace ui {

// The team screens' drawing of a player standing, in one neutral pose, until the animated menu
// figure is there to take its place: every screen asks for a figure here and only here.
class FigureStandIn {
  public:
    static constexpr const char* SYMBOL = "menuFigureStandIn";
    static constexpr double FIGURE_HEIGHT = 150;  // units

    // Registers the art in the current scene.
    static void registerArt();
    static std::unique_ptr<platform::Sprite> make(const model::BasePlayerData& pData);
};

}  // namespace ui
