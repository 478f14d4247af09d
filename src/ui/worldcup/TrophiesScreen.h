#pragma once
#include <array>
#include <vector>

#include "ui/Screen.h"

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

class PageSwapper;

// The cups won with each world-cup team, most first: rank, crest, ten trophy places and the
// count. Shown over the hidden tournament scene, whose art it uses; back opens a new tournament
// screen.
class TrophiesScreen : public Screen {
  public:
    static constexpr double TITLE_SCALE = 1.6;   // times the UI scale
    static constexpr double ROW_HEIGHT = 70;     // units
    static constexpr double BADGE_SCALE = 0.42;  // the crest art is 140 units high
    static constexpr double TROPHY_GAP = 5, TROPHIES_LEFT = 50, COUNT_GAP = 10, RANK_WIDTH = 50;
    static constexpr int MAX_ROWS_PER_SWIPE = 10;
    static constexpr double STARS_SCALE = 2;

    TrophiesScreen();
    ~TrophiesScreen() override;

    // The profile's copies sorted by trophies, most first (ties keep the table order).
    static std::vector<const model::WorldCupUserTeamData*> sortedTeams();
    // The rows as built, in order.
    const std::vector<const model::WorldCupUserTeamData*>& rows() const { return _rows; }
    PageSwapper* pager() const { return _pager; }
    // The two still star layers over the night sky, the first stretched to the stage.
    const std::array<platform::DisplayObject*, 2>& starLayers() const { return _stars; }

    void dispose() override;

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    std::vector<const model::WorldCupUserTeamData*> _rows;
    PageSwapper* _pager = nullptr;
    std::array<platform::DisplayObject*, 2> _stars{};
};

}  // namespace ui
