/*
 * Starts the match services and the display framework, hooks the world-cup navigation to its
 * screens and opens the cup. What the constructor sets in static places outlives the object, so
 * the destructor puts it back: navigation hooks, animation clock, default charset and, if this run
 * installed it, the random source.
 */
#include "app/WorldCupRun.h"

#include "app/MatchServices.h"
#include "gameplay/ShootController.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/utils/Random.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screen.h"
#include "ui/TopMenuBar.h"
#include "ui/worldcup/WorldCupContractScreen.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
constexpr uint64_t HEADLESS_SEED = 2029;  // the draw and the simulated ties of a headless run
}  // namespace

WorldCupRun::WorldCupRun(const std::string& locale, int32_t formatVersion, const std::string& skinCharset) {
    _run = std::make_unique<ui::ScreenRun>(locale);
    kw::DisplaySkinner::defaultCharset = skinCharset;
    // Remembers whether this start set the random source, so that the destructor clears only its
    // own.
    _ownsRandom = MatchServices::start(formatVersion, HEADLESS_SEED);
    // The main menu would reset a finished cup before it opens the mode.
    model::Cache::instance().user()->resetWorldCupIfNeeded();

    gameplay::ShootController::setUiScale(_run->startFramework(STAGE_COLOR));
    model::GameSession::setAnimationClock(&_run->framework().juggler());
    ui::WorldCupNavigation::setMainMenu([] { ui::WorldCupNavigation::openWorldCup(); });
    ui::WorldCupNavigation::setContractScreen(&ui::WorldCupContractScreen::open);
    ui::WorldCupNavigation::openWorldCup();
}

WorldCupRun::~WorldCupRun() {
    _run->releaseScreens();
    ui::WorldCupNavigation::setMainMenu(nullptr);
    ui::WorldCupNavigation::setContractScreen(nullptr);
    ui::TopMenuBar::release();
    view::AssetsManager::instance().clearSceneArt();
    // The clock points at the juggler of the framework held by _run, so it is cleared before _run
    // goes.
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    kw::DisplaySkinner::defaultCharset = kw::DisplaySkinner::INITIAL_CHARSET;
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

}  // namespace app
