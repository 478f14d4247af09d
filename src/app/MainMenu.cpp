/*
 * Puts up the loading screen and hooks into the menu's navigation at construction, before
 * display() creates the animated main screen. Readiness is reported by that hook and not by
 * display(), so shown() can be true while ready() is still false.
 */
#include "app/MainMenu.h"

#include "app/Game.h"
#include "app/MenuArt.h"
#include "app/MenuTargets.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screen.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuNavigation.h"

namespace app {

MainMenu::MainMenu(platform::NativeStage& stage) {
    MenuArt::showLoadingScreen(stage.stageWidth(), stage.stageHeight());
    MenuTargets::install();
    ui::MenuNavigation::setOnMenuReady([this] {
        _ready = true;
        Game::onReady();
    });
}

MainMenu::~MainMenu() {
    MenuTargets::uninstall();
}

void MainMenu::display(bool fromStart) {
    _shown = true;
    platform::Debug::trace(std::string("main menu shown") + (fromStart ? " at start" : ""));
    ui::Screen::create<ui::MainScreenAnimated>(fromStart)->display();
}

}  // namespace app
