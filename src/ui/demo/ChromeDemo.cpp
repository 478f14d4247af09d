/*
 * Starts the services a menu scene needs, shows one ChromeScreen and undoes the set-up in the
 * destructor. Several services are created just when absent, so the demo can start where some
 * already run. _ownsMixer and _rating record two that it made itself, and the destructor leaves a
 * mixer or rating manager found at the start alone.
 */
#include "ui/demo/ChromeDemo.h"

#include <algorithm>

#include "controller/AmbientManager/Ambient.h"
#include "controller/RatingManager.h"
#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/files/Files.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/TopMenuBar.h"
#include "ui/demo/ChromeScreen.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"

namespace ui {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
// The game's own schedule: a prompt from the first counted action, then every fifth.
constexpr double ACTIONS_INTERVAL = 5, FIRST_ACTIONS_INTERVAL = 1;
}  // namespace

ChromeDemo::ChromeDemo(const std::string& locale, int32_t formatVersion, const std::string& skinCharset) {
    if (!platform::SoundMixer::exists()) {
        platform::SoundMixer::init({});
        _ownsMixer = true;
    }
    kw::SoundManager::build(nullptr);
    view::SoundTable::instance();
    auto& catalogue = kw::Catalogue::instance();
    catalogue.choose("vek", platform::Files::applicationDirectory().string(), locale);
    catalogue.load();
    kw::DisplaySkinner::defaultCharset = skinCharset;

    auto& native = platform::NativeStage::instance();
    if (!kw::Time::inited()) kw::Time::init(native);
    if (!model::GameData::initialised()) model::GameData::init();
    if (!model::Cache::instance().user())
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), formatVersion);
    if (!controller::RatingManager::instance()) {
        // The profile is fetched through a callback at each request, so the manager holds no
        // pointer that a later change of user would leave stale.
        _rating = std::make_unique<controller::RatingManager>(controller::RatingManager::Ports{
            &platform::Services::instance().urlOpener(), &platform::BuildSettings::instance(),
            [] { return model::Cache::instance().user(); }});
        _rating->init(platform::BuildSettings::instance().iosAppStoreId(), ACTIONS_INTERVAL,
                      FIRST_ACTIONS_INTERVAL);
    }

    auto& framework = platform::DisplayFramework::start(nullptr, {0, 0, STAGE_COLOR});
    // The smaller ratio makes the layout fit both ways: a 1920 × 1080 stage against a 960 × 640
    // reference gives min(2, 1.6875) = 1.6875. It is set before the screen is created, whose
    // init() reads it.
    view::AssetsManager::scale = std::min(native.stageWidth() / Screen::REFERENCE_WIDTH,
                                          native.stageHeight() / Screen::REFERENCE_HEIGHT);
    view::AssetsManager::instance();
    Screen::initRoot(&framework.stage());

    Screen::create<ChromeScreen>()->display();
}

ChromeDemo::~ChromeDemo() {
    // Screens go first because they use the services released below; the mixer goes last, after
    // the sound manager.
    Screen::releaseAll();
    // The default charset is static and would otherwise outlast the demo.
    kw::DisplaySkinner::defaultCharset = kw::DisplaySkinner::INITIAL_CHARSET;
    TopMenuBar::release();
    controller::Ambient::reset();
    if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
    platform::DisplayFramework::stop();
    platform::Tweener::reset();
    _rating.reset();
    if (_ownsMixer) platform::SoundMixer::shutdown();
}

// Answers null when there is no current screen or it is of another type.
ChromeScreen* ChromeDemo::current() {
    return dynamic_cast<ChromeScreen*>(Screen::currentScreen());
}

}  // namespace ui
