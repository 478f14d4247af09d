#include "app/MatchRun.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "controller/AmbientManager/Ambient.h"
#include "controller/GpRewardBuilder.h"
#include "controller/RuleManager.h"
#include "gameplay/ShootController.h"
#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "kw/utils/Random.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/files/Files.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1f7a3a;
constexpr uint64_t HEADLESS_SEED = 2026;  // the unseeded draws of a headless run
}  // namespace

MatchRun::MatchRun(int level, const std::string& locale, int32_t formatVersion, const ScreenMaker& make) {
    if (level < FIRST_LEVEL || level > LAST_LEVEL)
        throw std::invalid_argument("--match wants a level from 1 to 40");
    if (!platform::SoundMixer::exists()) {
        platform::SoundMixer::init({});
        _ownsMixer = true;
    }
    kw::SoundManager::build(nullptr);
    view::SoundTable::instance();
    auto& catalogue = kw::Catalogue::instance();
    catalogue.choose("vek", platform::Files::applicationDirectory().string(), locale);
    catalogue.load();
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

    auto& framework = platform::DisplayFramework::start(nullptr, {0, 0, STAGE_COLOR});
    double scale = std::min(native.stageWidth() / ui::Screen::REFERENCE_WIDTH,
                            native.stageHeight() / ui::Screen::REFERENCE_HEIGHT);
    view::AssetsManager::scale = scale;
    gameplay::ShootController::setUiScale(scale);
    view::AssetsManager::instance();
    ui::Screen::initRoot(&framework.stage());
    model::GameSession::setAnimationClock(&framework.juggler());
    ui::GameScreen* screen = make ? make(level) : ui::Screen::create<ui::ArcadeGameScreen>(level);
    screen->display();
}

MatchRun::~MatchRun() {
    ui::Screen::releaseAll();
    controller::Ambient::reset();
    view::AssetsManager::instance().clearSceneArt();
    // The scheduler leaves the framework's animation clock before the clock goes.
    model::GameSession::setAnimationClock(nullptr);
    if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
    platform::DisplayFramework::stop();
    platform::Tweener::reset();
    if (_ownsMixer) platform::SoundMixer::shutdown();
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

ui::GameScreen* MatchRun::current() {
    return dynamic_cast<ui::GameScreen*>(ui::Screen::currentScreen());
}

}  // namespace app
