#include "app/MatchRun.h"

#include "app/MatchRunScreen.h"

#include <random>
#include <stdexcept>

#include "controller/GpRewardBuilder.h"
#include "controller/RuleManager.h"
#include "gameplay/ShootController.h"
#include "kw/Time.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/Random.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1f7a3a;
constexpr uint64_t HEADLESS_SEED = 2026;  // the unseeded draws of a headless run
}  // namespace

MatchRun::MatchRun(int level, const std::string& locale, int32_t formatVersion, const ScreenMaker& make) {
    if (level < FIRST_LEVEL || level > LAST_LEVEL)
        throw std::invalid_argument("--match wants a level from 1 to 40");
    _run = std::make_unique<ui::ScreenRun>(locale);
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    controller::RuleManager::install();
    controller::GpRewardBuilder::install();

    auto& native = platform::NativeStage::instance();
    // A headless match is a function of its frames and inputs: the draws the match leaves unseeded
    // come from a generator of its own.
    if (native.headless()) {
        _ownsRandom = true;
        kw::Random::setSource([engine = std::mt19937_64(HEADLESS_SEED)]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
        });
    }
    if (!kw::Time::inited()) kw::Time::init(native);
    if (!model::GameData::initialised()) model::GameData::init();
    if (!model::Cache::instance().user())
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), formatVersion);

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
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

ui::GameScreen* MatchRun::current() {
    return dynamic_cast<ui::GameScreen*>(ui::Screen::currentScreen());
}

}  // namespace app
