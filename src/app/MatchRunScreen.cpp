#include "app/MatchRunScreen.h"

#include "model/GameSession.h"
#include "model/UserTeamData.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/gamescreen/StartScreen.h"

namespace app {

MatchRunScreen::MatchRunScreen(int level, Leave leave) : ArcadeGameScreen(level), _leave(std::move(leave)) {}

void MatchRunScreen::loadExtraAssets() {
    ArcadeGameScreen::loadExtraAssets();
    ui::EndScreen::registerAssets();
    for (const model::UserTeamData* team : {myTeam(), otherTeam()})
        if (team) ui::StartScreen::registerTeamArt(*team);
}

ui::Screen* MatchRunScreen::createStartScreen() {
    return Screen::create<ui::StartScreen>(myTeam(), otherTeam(), false, std::string(), std::string(),
                                           level());
}

void MatchRunScreen::quit() {
    if (_leave) _leave(ui::BaseStartScreen::QUIT_CLICKED);
}

void MatchRunScreen::myTeamHandler() {
    if (_leave) _leave(ui::BaseStartScreen::MY_TEAM_CLICKED);
}

void MatchRunScreen::displayResultPanel() {
    if (_endScreen || !_session) return;
    const bool won = !_session->isDraw() && _session->winner() == playerSide();
    _endScreen =
        Screen::create<ui::EndScreen>(_stats.get(), _session.get(), myTeam(), otherTeam(), false, level(),
                                      static_cast<int>(totalGpWon), !won, won, won, _statsHome, _statsAway);
    for (const char* choice :
         {ui::EndScreen::RETRY_CLICKED, ui::EndScreen::MY_TEAM_CLICKED, ui::EndScreen::CONTINUE_CLICKED})
        _endScreen->addEventListener(choice, [this, choice](platform::Event&) { resultChosen(choice); });
    _endScreen->display(false);
}

void MatchRunScreen::resultChosen(const std::string& choice) {
    if (_resultTaken) return;
    _resultTaken = true;
    if (choice == ui::EndScreen::RETRY_CLICKED) {
        Screen::create<MatchRunScreen>(level(), _leave)->display();
        hide();
        return;
    }
    if (_leave) _leave(choice);
}

void MatchRunScreen::dispose() {
    _endScreen = nullptr;
    ArcadeGameScreen::dispose();
}

}  // namespace app
