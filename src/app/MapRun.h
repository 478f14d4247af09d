#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ScreenRun.h"

namespace ui {
class ArcadeScreen;
}

namespace app {

// The --map developer entry, and the story career's door for the main menu: the story map of the
// profile's level on the objects a match needs (sounds, catalogue, rosters, profile, match rules
// and rewards, framework, screen root and asset manager); its steps lead to briefings and matches
// and back. Starts when made and takes it all down when deleted.
class MapRun {
  public:
    MapRun(const std::string& locale, int32_t formatVersion);
    ~MapRun();
    MapRun(const MapRun&) = delete;
    MapRun& operator=(const MapRun&) = delete;

    // The story map of the profile's level, displayed through the queue: what the main menu's story
    // button opens.
    static ui::ArcadeScreen* openStoryMap();

  private:
    std::unique_ptr<ui::ScreenRun> _run;
    bool _ownsRandom = false;
};

}  // namespace app
