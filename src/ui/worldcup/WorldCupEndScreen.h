#pragma once
#include <cstdint>
#include <string>

#include "ui/Screen.h"

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

class Button;

// The world-cup match's results: both teams by crest and name, the score, the coins the match won
// and continue, which the match answers by writing the tie. No retry and no "my team".
class WorldCupEndScreen : public Screen {
  public:
    static constexpr const char* CONTINUE_CLICKED = "continue_clicked";
    static constexpr double BADGE_SCALE = 1.2;
    static constexpr double SCORE_SCALE = 2.4;  // times the UI scale
    static constexpr double TEXT_SCALE = 1.0;   // times the UI scale
    static constexpr double BADGE_INSET = 20;   // units from the plate's edge
    static constexpr double NAME_GAP = 10;      // units under the crest

    WorldCupEndScreen(const model::WorldCupUserTeamData* leftT, const model::WorldCupUserTeamData* rightT,
                      uint32_t homeGoals, uint32_t awayGoals, int coinsWon);
    ~WorldCupEndScreen() override;

    Button* continueButton() const { return _continue; }
    void dispose() override;

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void createTeamColorBg(platform::DisplayObjectContainer& container,
                           const model::WorldCupUserTeamData& team, double plateX, double plateWidth,
                           double top, bool right);
    void proceed();

    const model::WorldCupUserTeamData* _left;
    const model::WorldCupUserTeamData* _right;
    uint32_t _home, _away;
    int _coins;
    bool _chosen = false;
    Button* _continue = nullptr;
};

}  // namespace ui
