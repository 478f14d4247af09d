#pragma once
#include <string>

#include "ui/Screen.h"

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

class Button;

// The world-cup match's pre-match overlay: the cup round and the two teams, "play", "my team" and
// back. It raises the choice ("start_clicked", "my_team_clicked", "quit_clicked") once it has
// hidden; it uses the art the match has loaded.
class WorldCupStartScreen : public Screen {
  public:
    static constexpr double TITLE_SCALE = 1.6;  // times the UI scale
    static constexpr double NAME_SCALE = 1.0;
    static constexpr double BADGE_SCALE = 1.3;
    static constexpr double PART_GAP = 20;       // units between the teams and "vs"
    static constexpr double BAR_SLIDE_S = 0.8;   // s
    static constexpr double BUTTON_WIDTH = 220;  // units

    // The home side on the left, the visitor on the right; both borrowed while the screen shows.
    WorldCupStartScreen(const model::WorldCupUserTeamData* leftT, const model::WorldCupUserTeamData* rightT);
    ~WorldCupStartScreen() override;

    // The round's message id as the bracket stands: "Quarter final", "Semi final" or "Final".
    static const char* roundName();

    Button* playButton() const { return _play; }
    Button* myTeamButton() const { return _myTeam; }
    void choose(const char* event);

    void dispose() override;

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    std::unique_ptr<platform::Sprite> teamPart(const model::WorldCupUserTeamData& team);

    const model::WorldCupUserTeamData* _left;
    const model::WorldCupUserTeamData* _right;
    std::string _choice;
    Button* _play = nullptr;
    Button* _myTeam = nullptr;
};

}  // namespace ui
