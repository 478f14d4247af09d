#pragma once
#include "ui/GameScreen.h"

namespace ui {

// The story match of a level: the user's team from the profile against the level's opponent on
// the level's pitch, two halves, no golden goal.
class ArcadeGameScreen : public GameScreen {
  public:
    explicit ArcadeGameScreen(int level, bool useSpecial = false);
};

}  // namespace ui
