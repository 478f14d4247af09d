#include "app/WorldCupRun.h"

#include <random>

#include "controller/GpRewardBuilder.h"
#include "controller/RuleManager.h"
#include "gameplay/ShootController.h"
#include "kw/Time.h"
#include "kw/i18n/I18n.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/utils/Random.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screen.h"
#include "ui/TopMenuBar.h"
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
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    controller::RuleManager::install();
    controller::GpRewardBuilder::install();

    auto& native = platform::NativeStage::instance();
    // A headless run is a function of its frames and inputs: the draw comes from a seeded source.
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
    // The main menu would reset a finished cup before it opens the mode.
    model::Cache::instance().user()->resetWorldCupIfNeeded();

    gameplay::ShootController::setUiScale(_run->startFramework(STAGE_COLOR));
    model::GameSession::setAnimationClock(&_run->framework().juggler());
    ui::WorldCupNavigation::setMainMenu([] { ui::WorldCupNavigation::openWorldCup(); });
    ui::WorldCupNavigation::openWorldCup();
}

WorldCupRun::~WorldCupRun() {
    _run->releaseScreens();
    ui::WorldCupNavigation::setMainMenu(nullptr);
    ui::TopMenuBar::release();
    view::AssetsManager::instance().clearSceneArt();
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    kw::DisplaySkinner::defaultCharset = kw::DisplaySkinner::INITIAL_CHARSET;
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

}  // namespace app
