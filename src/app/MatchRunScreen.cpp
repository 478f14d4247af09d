/*
 * Turns the ways out of a match into one call of the `_leave` callback, with a choice that depends
 * on whether the results were already shown. Retry stays inside, replacing the match with a new
 * screen of the same level.
 */
#include "app/MatchRunScreen.h"

#include "ui/gamescreen/BaseStartScreen.h"

namespace app {

MatchRunScreen::MatchRunScreen(int level, Leave leave) : ArcadeGameScreen(level), _leave(std::move(leave)) {}

void MatchRunScreen::nextMatch() {
    Screen::create<MatchRunScreen>(level(), _leave)->display();
}

void MatchRunScreen::quit() {
    leave(_ended ? CONTINUE_CLICKED : ui::BaseStartScreen::QUIT_CLICKED);
}

void MatchRunScreen::myTeamHandler() {
    leave(ui::BaseStartScreen::MY_TEAM_CLICKED);
}

// The results report a choice twice: only the first leaves.
void MatchRunScreen::leave(const char* choice) {
    if (_left) return;
    // Set before the callback runs, so a choice reported again from inside it is dropped too.
    _left = true;
    if (_leave) _leave(choice);
}

void MatchRunScreen::displayResultPanel() {
    _ended = true;
    ArcadeGameScreen::displayResultPanel();
}

}  // namespace app
