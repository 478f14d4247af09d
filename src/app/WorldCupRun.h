#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ScreenRun.h"

namespace app {

// The --world-cup-demo developer entry: the world-cup flow as the main menu's tournament button
// opens it (the team selection while no cup team is chosen, else the tournament), over the objects
// the game builds for it (sound manager and sound table, the catalogue of `locale`, the rosters,
// the profile of `formatVersion`, the match rules and rewards, the display framework with the
// screen root and the asset manager). Back to the main menu opens the flow again. Starts when made
// and takes it all down when deleted.
class WorldCupRun {
  public:
    WorldCupRun(const std::string& locale, int32_t formatVersion, const std::string& skinCharset);
    ~WorldCupRun();
    WorldCupRun(const WorldCupRun&) = delete;
    WorldCupRun& operator=(const WorldCupRun&) = delete;

  private:
    std::unique_ptr<ui::ScreenRun> _run;
    bool _ownsRandom = false;
};

}  // namespace app
