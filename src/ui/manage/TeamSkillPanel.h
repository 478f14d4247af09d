#pragma once
#include <array>

#include "platform/display/Sprite.h"

namespace model {
class UserTeamData;
}
namespace platform {
class DisplayObjectContainer;
}

namespace ui {

// A team's rating as five stars that fill from the left: full stars, then one star filled to the
// fraction left over, then empty ones.
class TeamSkillPanel : public platform::Sprite {
  public:
    static constexpr const char* STAR_ON = "starOn";
    static constexpr const char* STAR_OFF = "starOff";
    static constexpr int STARS = 5;
    static constexpr double STAR_GAP = 2;  // units between two stars

    // The team is borrowed for display() only.
    explicit TeamSkillPanel(const model::UserTeamData& team);

    void display(double offsetX = 0, double offsetY = 0);
    // How full each of the five stars is (0 to 1) for a rating.
    static std::array<double, STARS> fills(double rating);
    // An empty star at (x, y) of the container, and over it the full star cut from the left to
    // `stat` (clamped to 0..1) of its width.
    static void displayStar(double stat, platform::DisplayObjectContainer& container, double x, double y);
    static void registerAssets();

  private:
    const model::UserTeamData* _team;
};

}  // namespace ui
