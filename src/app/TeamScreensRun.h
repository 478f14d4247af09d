#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "ui/ScreenRun.h"

namespace ui {
class ManageScreen;
class Screen;
}  // namespace ui

namespace app {

// The --team-screen developer entry: the manage screen of the profile's team, shown at once on the
// objects the game builds (sound manager and sound table, the catalogue of `locale`, the rosters, the
// profile of `formatVersion`, the display framework with the screen root and the asset manager);
// "contract" then opens the contracts of the first field starter, as his tap would; "creation" shows the
// team creation pages over the world-cup teams instead, leading to the manage screen. Starts when made
// and takes it all down when deleted.
class TeamScreensRun {
  public:
    TeamScreensRun(const std::string& screen, const std::string& locale, int32_t formatVersion);
    ~TeamScreensRun();
    TeamScreensRun(const TeamScreensRun&) = delete;
    TeamScreensRun& operator=(const TeamScreensRun&) = delete;

    ui::ManageScreen* manage() const;

  private:
    std::unique_ptr<ui::ScreenRun> _run;
    std::weak_ptr<ui::Screen*> _manage;
    platform::ListenerId _poll = 0;
};

}  // namespace app
