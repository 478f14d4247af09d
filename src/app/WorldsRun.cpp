/*
 * Starts the match services and framework, installs the world-map targets and displays the map
 * selector. The destructor releases the screens first, then undoes the static hooks they may use,
 * and drops the framework after that.
 */
#include "app/WorldsRun.h"

#include "app/MatchServices.h"
#include "app/MenuTargets.h"
#include "gameplay/ShootController.h"
#include "kw/utils/Random.h"
#include "model/GameSession.h"
#include "platform/display/DisplayFramework.h"
#include "ui/MapSelectorScreen.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
constexpr uint64_t HEADLESS_SEED = 2026;  // the unseeded draws of a headless run
}  // namespace

WorldsRun::WorldsRun(const std::string& locale, int32_t formatVersion) {
    _run = std::make_unique<ui::ScreenRun>(locale);
    _ownsRandom = MatchServices::start(formatVersion, HEADLESS_SEED);
    gameplay::ShootController::setUiScale(_run->startFramework(STAGE_COLOR));
    model::GameSession::setAnimationClock(&_run->framework().juggler());
    // Installed before the selector is displayed, so its targets are there from the first tap.
    MenuTargets::installWorldMaps();
    ui::Screen::create<ui::MapSelectorScreen>()->display();
}

WorldsRun::~WorldsRun() {
    _run->releaseScreens();
    MenuTargets::uninstallWorldMaps();
    view::AssetsManager::instance().clearSceneArt();
    // Cleared while the framework still exists, since the clock is that framework's juggler.
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

}  // namespace app
