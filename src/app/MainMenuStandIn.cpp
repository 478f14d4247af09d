#include "app/MainMenuStandIn.h"

#include "app/Game.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

namespace app {

MainMenuStandIn::~MainMenuStandIn() {
    if (_timer && platform::NativeStage::exists()) _stage.timers().clear(_timer);
}

void MainMenuStandIn::display(bool fromStart) {
    _shown = true;
    platform::Debug::trace(std::string("main menu shown") + (fromStart ? " at start" : ""));
    _timer = _stage.timers().setTimeout(0, [this] {
        _timer = 0;
        _ready = true;
        Game::onReady();
    });
}

}  // namespace app
