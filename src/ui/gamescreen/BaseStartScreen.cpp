#include "ui/gamescreen/BaseStartScreen.h"

namespace ui {

BaseStartScreen::BaseStartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT,
                                 bool arcadeMode, std::string leftSpecificName, std::string rightSpecificName)
    : Screen(false, true),
      _leftT(leftT),
      _rightT(rightT),
      _arcadeMode(arcadeMode),
      _leftSpecificName(std::move(leftSpecificName)),
      _rightSpecificName(std::move(rightSpecificName)) {
    // Drawn from the art of the match scene below.
    _assetsRegistered = true;
}

void BaseStartScreen::setAmbient(double) {}

void BaseStartScreen::hide() {
    Screen::hide();
    if (!_currentEvent.empty()) dispatchEventWith(_currentEvent);
}

void BaseStartScreen::report(const char* event) {
    _currentEvent = event;
    hide();
}

}  // namespace ui
