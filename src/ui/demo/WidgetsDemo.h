#pragma once
#include <cstdint>
#include <string>

#include "ui/ScreenRun.h"

namespace ui {

class WidgetsScreen;

// Every widget of the screens on one screen of five sections (pages, scrollers, strip, effects,
// players), with the developer tools switched on: the admin button at the top left over the
// profile, the cheat console on key 222, and the S key's screenshot. It builds the objects the
// game builds (display framework and screen root, asset manager, sound manager and sound table,
// the catalogue of `locale`, the rosters and the profile of `formatVersion`), starts when made
// and takes it all down when deleted.
class WidgetsDemo {
  public:
    WidgetsDemo(const std::string& locale, int32_t formatVersion);
    ~WidgetsDemo();
    WidgetsDemo(const WidgetsDemo&) = delete;
    WidgetsDemo& operator=(const WidgetsDemo&) = delete;

    static WidgetsScreen* current();

  private:
    ScreenRun _run;
};

}  // namespace ui
