/*
 * The constructor brings one match up step by step: level check, screen runtime, services,
 * framework, then the screen built on them. The destructor takes this down with the screens first
 * and the random source last. The static helpers work on the current screen and the shared
 * profile, so they need no instance.
 */
#include "app/MatchRun.h"

#include "app/MatchRunScreen.h"
#include "app/MatchServices.h"

#include <stdexcept>

#include "gameplay/ShootController.h"
#include "kw/utils/Random.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screen.h"
#include "ui/TutorialGameScreen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1f7a3a;
constexpr uint64_t HEADLESS_SEED = 2026;  // the unseeded draws of a headless run
}  // namespace

MatchRun::MatchRun(int level, const std::string& locale, int32_t formatVersion, const ScreenMaker& make) {
    // Checked before anything starts, so a refused level such as 0 or 41 leaves nothing to take
    // down.
    if (level < FIRST_LEVEL || level > LAST_LEVEL)
        throw std::invalid_argument("--match wants a level from 1 to 40");
    _run = std::make_unique<ui::ScreenRun>(locale);
    _ownsRandom = MatchServices::start(formatVersion, HEADLESS_SEED);

    // The framework has to start first: its start returns the scale passed on here, and its
    // juggler is the clock set next.
    gameplay::ShootController::setUiScale(_run->startFramework(STAGE_COLOR));
    model::GameSession::setAnimationClock(&_run->framework().juggler());
    ui::GameScreen* screen =
        make ? make(level) : ui::Screen::create<MatchRunScreen>(level, [](const std::string& choice) {
            // Nothing lies beyond the match in this entry: leaving it ends the run.
            platform::Debug::trace("--match: " + choice);
            platform::NativeStage::instance().requestQuit();
        });
    screen->display();
}

MatchRun::~MatchRun() {
    _run->releaseScreens();
    view::AssetsManager::instance().clearSceneArt();
    // The scheduler leaves the framework's animation clock before the clock goes.
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    // Removes only a source that this run installed itself.
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

// Only ever raises the profile: for tutorial 3, a user at level 1 moves to 3 and one at level 7
// stays there.
ui::GameScreen* MatchRun::tutorial(int level) {
    if (model::Cache::exists())
        if (model::UserSession* user = model::Cache::instance().user();
            user && user->level() < static_cast<unsigned>(level))
            user->setLevel(static_cast<unsigned>(level));
    return ui::Screen::create<ui::TutorialGameScreen>(level);
}

ui::GameScreen* MatchRun::current() {
    return dynamic_cast<ui::GameScreen*>(ui::Screen::currentScreen());
}

}  // namespace app
