#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ScreenRun.h"

namespace ui {
class ArcadeAlternScreen;
class ArcadeScreen;
}  // namespace ui

namespace app {

// The --map and --special-map developer entries, and the story career's door for the main menu: the
// story map of the profile's level, or the map of a special world, on the objects a match needs
// (sounds, catalogue, rosters, profile, match rules and rewards, framework, screen root and asset
// manager); its steps lead to briefings and matches and back. Starts when made and takes it all
// down when deleted.
class MapRun {
  public:
    // `specialWorld` 1 to 4 opens that special world's map; 0 the story map.
    MapRun(const std::string& locale, int32_t formatVersion, int specialWorld = 0);
    ~MapRun();
    MapRun(const MapRun&) = delete;
    MapRun& operator=(const MapRun&) = delete;

    // The story map of the profile's level, displayed through the queue: what the main menu's story
    // button opens.
    static ui::ArcadeScreen* openStoryMap();
    // The map of special world 1 to 4 with its own art, displayed through the queue.
    static ui::ArcadeAlternScreen* openSpecialMap(int worldId);

  private:
    std::unique_ptr<ui::ScreenRun> _run;
    bool _ownsRandom = false;
};

}  // namespace app
