#pragma once
#include <memory>

#include "ui/gamescreen/StartScreen.h"

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

// The world-cup match's pre-match overlay: the cup round and the two teams by crest and name over
// the line-up screen's play and my-team bar and its back button. It reports "start_clicked",
// "my_team_clicked" and "quit_clicked" as the line-up screen does; it uses the art the match has
// loaded.
class WorldCupStartScreen : public StartScreen {
  public:
    static constexpr const char* TITLE_TEXT = kw::N_("unofficial world tournament");
    static constexpr double TITLE_SCALE = 1.6;  // times the UI scale
    static constexpr double NAME_SCALE = 1.0;
    static constexpr double BADGE_SCALE = 1.3;
    static constexpr double PART_GAP = 20;  // units between the teams and "vs"

    // The home side on the left, the visitor on the right; both borrowed while the screen shows.
    WorldCupStartScreen(const model::WorldCupUserTeamData* leftT, const model::WorldCupUserTeamData* rightT);
    ~WorldCupStartScreen() override;

    // The round's message id as the bracket stands: "Quarter final", "Semi final" or "Final".
    static const char* roundName();

  protected:
    void init() override;
    // A cup team is always the user's to manage, whatever the career's level.
    bool myTeamUnlocked() const override { return true; }

  private:
    std::unique_ptr<platform::Sprite> teamPart(const model::UserTeamData& team);
};

}  // namespace ui
