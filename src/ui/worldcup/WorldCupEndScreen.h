#pragma once
#include "ui/gamescreen/EndScreen.h"

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

// The world-cup match's results: the results screen with both teams by crest and name in place of
// their colour bars, and continue only, which the match answers by writing the tie.
class WorldCupEndScreen : public EndScreen {
  public:
    static constexpr double BADGE_SCALE = 1.2;  // times the UI scale
    static constexpr double TEXT_SCALE = 1.0;   // times the UI scale
    static constexpr double BADGE_INSET = 20;   // units from the plate's outer edge
    static constexpr double NAME_GAP = 10;      // units under the crest

    // The match's statistics and session, its first (home) and second team, the tie's round and
    // the coins the user won; all borrowed from the match screen, which outlives the overlay.
    WorldCupEndScreen(const model::GameStats* stats, const model::GameSession* session,
                      const model::WorldCupUserTeamData* leftT, const model::WorldCupUserTeamData* rightT,
                      int round, int coinsWon, int homeStats = 0, int awayStats = 1, int userSide = 0);
    ~WorldCupEndScreen() override;

  protected:
    void createTeamColorBg(platform::Image& bg, platform::Sprite& container, const model::UserTeamData& team,
                           const std::string& suffix = TEAM_COLOR_SUFFIX, bool right = false) override;
};

}  // namespace ui
