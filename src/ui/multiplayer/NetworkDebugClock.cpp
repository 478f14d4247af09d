/*
 * Draws a one-line text on a parent container and swaps it for a new one when its content changes.
 * attach() is the gate, and update() then builds each line from a clone of the score panel's time
 * field. The parent owns the drawn object, while this class keeps a plain pointer to it for the
 * next swap.
 */
#include "ui/multiplayer/NetworkDebugClock.h"

#include "controller/cheats/CheatController.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/gamescreen/ScorePanelSkin.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

std::unique_ptr<NetworkDebugClock> NetworkDebugClock::attach(platform::DisplayObjectContainer& parent,
                                                             double scale) {
    if (!controller::CheatController::exists() ||
        !controller::CheatController::instance().hasCheat(controller::CheatController::DEBUG_MULTI))
        return nullptr;
    return std::unique_ptr<NetworkDebugClock>(new NetworkDebugClock(parent, scale));
}

// The division drops the fraction: ping 45 and clock 61999 give "45 61".
std::string NetworkDebugClock::text(uint32_t ping, int32_t clockMs) {
    return std::to_string(ping) + " " + std::to_string(clockMs / 1000);
}

NetworkDebugClock::NetworkDebugClock(platform::DisplayObjectContainer& parent, double scale)
    : _parent(&parent), _scale(scale) {}

NetworkDebugClock::~NetworkDebugClock() {
    if (_shown && _shown->parent() == _parent) _parent->removeChild(_shown, true);
}

// The text is laid out again only when it changes: the clock moves once a second.
void NetworkDebugClock::update(uint32_t ping, int32_t clockMs) {
    std::string next = text(ping, clockMs);
    if (next == _text && _shown) return;
    auto* skin = view::AssetsManager::instance().getSkinnedObjectAs<ScorePanelSkin>(ScorePanelSkin::ART_NAME);
    if (!skin || !skin->_timeTf) return;
    auto style = skin->_timeTf->clone();
    style->setWidth(WIDTH);
    auto made = style->flattenCopy(next, true);
    // Nothing has changed up to here, so a failed copy leaves the old line and _text standing and
    // the next update tries again.
    if (!made) return;
    if (_shown && _shown->parent() == _parent) _parent->removeChild(_shown, true);
    const double s = view::AssetsManager::scale;
    made->setScale(_scale * s);
    made->setPosition(X * s, Y * s);
    made->setTouchable(false);
    _shown = _parent->addChild(std::move(made));
    _text = std::move(next);
}

}  // namespace ui
