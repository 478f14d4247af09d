#pragma once
#include "ui/GameScreen.h"

namespace ui {

// The main menu: a match that never kicks off. Both sides walk on and stand in formation while the
// camera pans from goal to goal under the menu music; the menu overlay takes the place of the
// pre-match screen. Its level and opponent are drawn from the game's unseeded generator.
class MainScreenAnimated : public GameScreen {
  public:
    static constexpr int DRAW_RANGE = 60;
    static constexpr int STORY_LEVELS = 40;

    explicit MainScreenAnimated(bool fromStart = false);

    // The level and special step a draw v from 0 to 1 gives: the story opponent of the level, or
    // with a step above 0 the special-world team of that step on the last story level's pitch.
    struct Draw {
        int level = 1;
        int specialStep = 0;
    };
    static Draw drawFor(double unit);

    bool usesSpecialTeam() const { return _useSpecialTeam; }
    int gap() const { return _gap; }
    Screen* startScreen() const { return _startScreen; }

  protected:
    void prepareMessages() override {}
    void setGoldWonPanel() override {}
    void registerSupplements() override {}
    void loadExtraAssets() override;
    const model::UserTeamData* createOtherTeam(const controller::TeamBuilder& builder,
                                               const model::UserTeamData* otherTeam) override;
    Screen* createStartScreen() override;
    void displayIntroScreen() override;
    void playAmbient() override {}
    void setAmbient(double fade = 2) override;
    void quit() override;

  private:
    MainScreenAnimated(bool fromStart, Draw draw);

    bool _fromStart;
    bool _useSpecialTeam;
    int _gap;
};

}  // namespace ui
