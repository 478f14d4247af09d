#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/ScreenRun.h"

namespace ui {
class GameScreen;
}

namespace app {

// The --match developer entry: the story match screen of a level, shown at once on the objects the
// game builds (sound manager and sound table, the catalogue of `locale`, the rosters, the profile of
// `formatVersion`, the match rules and rewards, the display framework with the screen root and the
// asset manager). Starts when made and takes it all down when deleted.
class MatchRun {
  public:
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int LAST_LEVEL = 40;

    // Makes the screen shown (Screen::create); a story match screen when not given.
    using ScreenMaker = std::function<ui::GameScreen*(int level)>;

    MatchRun(int level, const std::string& locale, int32_t formatVersion, const ScreenMaker& make = nullptr);
    ~MatchRun();
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    // The tutorial match of a level as a player meets it: the profile stands at that level.
    static ui::GameScreen* tutorial(int level);

    // The match screen shown now, or null.
    static ui::GameScreen* current();

  private:
    std::unique_ptr<ui::ScreenRun> _run;
    bool _ownsRandom = false;
};

}  // namespace app
