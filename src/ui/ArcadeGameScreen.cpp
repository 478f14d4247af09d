#include "ui/ArcadeGameScreen.h"

namespace ui {

ArcadeGameScreen::ArcadeGameScreen(int level, bool useSpecial)
    : GameScreen(level, false, nullptr, nullptr, nullptr, true, -1, true, false, false, false, useSpecial) {}

}  // namespace ui
