/*
 * Starts the display by a zero-delay timer that calls rootCreated, and traces the requests it
 * doesn't draw. A timer id of 0 means none is pending.
 */
#include "app/DesktopFramework.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

namespace app {

DesktopFramework::~DesktopFramework() {
    // The callback holds this object's pointer, so a pending timer must be cancelled, but only
    // while the stage still exists.
    if (_timer && platform::NativeStage::exists()) _stage.timers().clear(_timer);
}

void DesktopFramework::start(const Viewport& viewport, std::function<void()> rootCreated) {
    _started = true;
    _viewport = viewport;
    platform::Debug::trace("display framework started over " + std::to_string(viewport.width) + "x" +
                           std::to_string(viewport.height));
    _timer = _stage.timers().setTimeout(0, [this, rootCreated] {
        // Cleared before the callback, so the destructor won't cancel a timer that has already
        // fired.
        _timer = 0;
        rootCreated();
    });
}

void DesktopFramework::showStats(double scale) {
    platform::Debug::trace("frame statistics at the top left, scale " + std::to_string(scale));
}

void DesktopFramework::initScreenRoot() {
    // The root can be set once; a second call throws.
    if (_screenRoot) throw std::logic_error("can't change root");
    _screenRoot = true;
}

void DesktopFramework::removeNativeChildrenExceptButtons() {
    platform::Debug::trace("native layer cleared for the main menu");
}

}  // namespace app
