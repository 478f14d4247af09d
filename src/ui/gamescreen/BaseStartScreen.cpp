/*
 * Gives the match overlays one way to report a choice, and shared access to the profile, the text
 * styles and the art registry. report() stores the event name and calls the virtual hide(), which
 * starts the screen's own hiding and then dispatches that name from the overlay.
 */
#include "ui/gamescreen/BaseStartScreen.h"

#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"
#include "view/SkinnedTextfields.h"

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

model::UserSession* BaseStartScreen::profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

int BaseStartScreen::userLevel() {
    auto* user = profile();
    return user ? user->level() : 1;
}

view::SkinnedTextfields* BaseStartScreen::textFields() {
    return view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
}

// The registry is asked first, so a second overlay neither builds the symbol again nor replaces
// the art already held under that name.
void BaseStartScreen::registerSymbol(const char* name) {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(name) && platform::SymbolLibrary::has(name))
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}

void BaseStartScreen::setAmbient(double) {}

void BaseStartScreen::hide() {
    Screen::hide();
    if (!_currentEvent.empty()) dispatchEventWith(_currentEvent);
}

// The name has to be stored before hide(), which reads it; as hide() is virtual, a subclass's own
// steps run too.
void BaseStartScreen::report(const char* event) {
    _currentEvent = event;
    hide();
}

}  // namespace ui
