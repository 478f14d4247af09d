#pragma once
#include <cstdint>
#include <string>

namespace platform {
class DisplayFramework;
}

namespace ui {

// What a run of screens stands on outside the game's own start-up (the demos, a match opened from the
// command line): the mixer when nobody opened one, the sound manager with the sound table, the
// catalogue of a locale, then the display framework with the screen root and the asset manager at
// the stage's scale. Two steps, because some runs set up more between the sounds and the framework.
// The owner releases the screens first in its own teardown, before what the screens may still use.
class ScreenRun {
  public:
    explicit ScreenRun(const std::string& locale);
    ~ScreenRun();
    ScreenRun(const ScreenRun&) = delete;
    ScreenRun& operator=(const ScreenRun&) = delete;

    // Starts the framework and makes its stage the screens' root; answers the stage's scale.
    double startFramework(uint32_t stageColor);
    platform::DisplayFramework& framework();
    // The screens and the ambient music go; again does nothing.
    void releaseScreens();

  private:
    bool _ownsMixer = false;
    bool _screensReleased = false;
};

}  // namespace ui
