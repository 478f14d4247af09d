#pragma once
#include "ui/Screen.h"

namespace ui {

// What a scene shows while its art is rasterised: told the fraction done, asked whether it is done.
class LoadingScreen : public Screen {
  public:
    LoadingScreen() : Screen(false, false) {}
    // 0 to 1; the base ignores it.
    virtual void setProgress(double) {}
    virtual bool isLoaded() { return false; }
};

}  // namespace ui
