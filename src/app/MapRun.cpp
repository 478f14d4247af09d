#include "app/MapRun.h"

#include <random>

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
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/ArcadeScreen.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
constexpr uint64_t HEADLESS_SEED = 2026;  // the unseeded draws of a headless run
}  // namespace

MapRun::MapRun(const std::string& locale, int32_t formatVersion) {
    _run = std::make_unique<ui::ScreenRun>(locale);
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    controller::RuleManager::install();
    controller::GpRewardBuilder::install();
    auto& native = platform::NativeStage::instance();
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
    openStoryMap();
}

ui::ArcadeScreen* MapRun::openStoryMap() {
    auto* map = ui::Screen::create<ui::ArcadeScreen>(false, -1, false);
    map->display();
    return map;
}

MapRun::~MapRun() {
    _run->releaseScreens();
    view::AssetsManager::instance().clearSceneArt();
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

}  // namespace app
