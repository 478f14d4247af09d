#pragma once
#include <string>

#include "ui/ScreenRun.h"

namespace ui {

class DemoScreen;

// Two screens swapping behind the shared loader, a popup over them and buttons with sounds, on the
// same objects the game builds: the display framework with the screen root, the asset manager,
// the sound manager with the sound table, and the catalogue of `locale`. Starts when made, and
// takes it all down when deleted.
class ScreenDemo {
  public:
    explicit ScreenDemo(const std::string& locale);
    ~ScreenDemo();
    ScreenDemo(const ScreenDemo&) = delete;
    ScreenDemo& operator=(const ScreenDemo&) = delete;

    // The queued screen shown now.
    static DemoScreen* current();

  private:
    ScreenRun _run;
};

}  // namespace ui
