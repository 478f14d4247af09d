/*
 * Runs a map screen on its own, without the rest of the game. The constructor starts the framework
 * and the match services, points the animation clock at the framework's juggler, then opens a map;
 * the destructor takes these apart again.
 */
#include "app/MapRun.h"

#include "app/MatchServices.h"
#include "gameplay/ShootController.h"
#include "kw/utils/Random.h"
#include "model/GameSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/ArcadeAlternScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
constexpr uint64_t HEADLESS_SEED = 2026;  // the unseeded draws of a headless run
}  // namespace

MapRun::MapRun(const std::string& locale, int32_t formatVersion, int specialWorld) {
    _run = std::make_unique<ui::ScreenRun>(locale);
    // The result is kept so that the destructor resets the random source only when this run owns
    // it.
    _ownsRandom = MatchServices::start(formatVersion, HEADLESS_SEED);
    gameplay::ShootController::setUiScale(_run->startFramework(STAGE_COLOR));
    model::GameSession::setAnimationClock(&_run->framework().juggler());
    // Zero or a negative world opens the story map.
    if (specialWorld > 0)
        openSpecialMap(specialWorld);
    else
        openStoryMap();
}

ui::ArcadeAlternScreen* MapRun::openSpecialMap(int worldId) {
    auto* map = ui::Screen::create<ui::ArcadeAlternScreen>(false, false);
    map->setAlternWorldID(worldId);
    map->display();
    return map;
}

ui::ArcadeScreen* MapRun::openStoryMap() {
    auto* map = ui::Screen::create<ui::ArcadeScreen>(false, -1, false);
    map->display();
    return map;
}

MapRun::~MapRun() {
    _run->releaseScreens();
    view::AssetsManager::instance().clearSceneArt();
    // The clock points into the framework owned by _run, so it is detached before _run is
    // destroyed.
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

}  // namespace app
