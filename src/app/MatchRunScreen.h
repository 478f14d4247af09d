#pragma once
#include <functional>
#include <string>

#include "ui/ArcadeGameScreen.h"

namespace ui {
class EndScreen;
}

namespace app {

// The story match of the --match entry: the line-up before the kick-off and the results after the
// final whistle, with retry playing the level again. Every other choice goes to `leave`.
class MatchRunScreen : public ui::ArcadeGameScreen {
  public:
    using Leave = std::function<void(const std::string& choice)>;

    MatchRunScreen(int level, Leave leave);

    ui::Screen* startScreen() const { return _startScreen; }
    ui::EndScreen* endScreen() const { return _endScreen; }

  protected:
    void loadExtraAssets() override;
    ui::Screen* createStartScreen() override;
    void quit() override;
    void myTeamHandler() override;
    void displayResultPanel() override;
    void dispose() override;

  private:
    // The first choice of the results screen counts; it reports every choice twice.
    void resultChosen(const std::string& choice);

    Leave _leave;
    ui::EndScreen* _endScreen = nullptr;
    bool _resultTaken = false;
};

}  // namespace app
