#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ScreenRun.h"

namespace app {

// The --worlds developer entry: the world selector on the profile, on the objects the story maps and
// their matches need (as --map has them); a reached world opens its map, whose back shows the
// selector again. Starts when made and takes it all down when deleted.
class WorldsRun {
  public:
    WorldsRun(const std::string& locale, int32_t formatVersion);
    ~WorldsRun();
    WorldsRun(const WorldsRun&) = delete;
    WorldsRun& operator=(const WorldsRun&) = delete;

  private:
    std::unique_ptr<ui::ScreenRun> _run;
    bool _ownsRandom = false;
};

}  // namespace app
