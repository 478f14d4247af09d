#pragma once
#include <functional>
#include <string>

#include "ui/ArcadeGameScreen.h"

namespace app {

// The story match of the --match entry, with its line-up and results, retry playing the level again.
// Quit, continue and my team go to `leave`.
class MatchRunScreen : public ui::ArcadeGameScreen {
  public:
    using Leave = std::function<void(const std::string& choice)>;

    MatchRunScreen(int level, Leave leave);

  protected:
    void nextMatch() override;
    void quit() override;
    void myTeamHandler() override;
    void displayResultPanel() override;

  private:
    void leave(const char* choice);

    Leave _leave;
    bool _left = false;
    bool _ended = false;
};

}  // namespace app
