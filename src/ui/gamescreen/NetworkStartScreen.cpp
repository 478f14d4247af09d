/*
 * Narrows the start screen for network matches by fixing the arcade flag to true and replacing the
 * objectives page with an empty one.
 */
#include "ui/gamescreen/NetworkStartScreen.h"

#include "platform/display/Sprite.h"

namespace ui {

// Always in arcade mode, whatever the caller says.
NetworkStartScreen::NetworkStartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT,
                                       bool, std::string leftSpecificName, std::string rightSpecificName,
                                       int level)
    : StartScreen(leftT, rightT, true, std::move(leftSpecificName), std::move(rightSpecificName), level) {}

// An empty sprite rather than null, so the caller still receives a display object.
std::unique_ptr<platform::Sprite> NetworkStartScreen::createDataChallenges() {
    return std::make_unique<platform::Sprite>();
}

}  // namespace ui
