/*
 * Brings the application up on the native stage and hands over to the GPU framework. The
 * constructor runs start(), which sets up the platform facts, configuration, services, sound and
 * content in a fixed order, then registers its stage listeners. From there events drive it:
 * ENTER_FRAME counts _initFrame up to 1, then starts the framework and the clock, and on3dReady()
 * builds the game. The listeners capture this object and name it as their owner, so both a failed
 * start and the destructor have to take them off the stage.
 */
#include "app/Main.h"

#include "app/IDesktopShell.h"
#include "app/IGameContent.h"
#include "app/IPlatformServices.h"
#include "app/ISoundControl.h"
#include "app/MobileConfig.h"
#include "controller/GpRewardBuilder.h"
#include "controller/RuleManager.h"
#include "controller/admin/BasicCacheAdminPanel.h"
#include "kw/System.h"
#include "kw/Time.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/MobileErrorsManager.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/KwMath.h"
#include "kw/utils/StringUtils.h"
#include "model/AchievementsData.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/services/BuildSettings.h"
#include "platform/stage/NativeStage.h"

namespace app {

Main* Main::m_sprite = nullptr;

Main::Main(platform::NativeStage& stage, const StartupPieces& pieces) : _stage(stage), _pieces(pieces) {
    // C++ runs no destructor for an object whose constructor threw, so the catch block has to undo
    // the stage and m_sprite registrations itself before passing the error on.
    try {
        start();
    } catch (...) {
        // A failed start leaves nothing behind that points at this object.
        _stage.removeListenersOf(this);
        if (_invokeTimer) _stage.timers().clear(_invokeTimer);
        if (m_sprite == this) m_sprite = nullptr;
        throw;
    }
}

void Main::start() {
    auto& stage = _stage;
    // The native stage draws unscaled from the top left and delivers touch points as they are.
    Game::initClass(stage.capabilities().dpi);
    // Runs before the platform questions further down, which choose the services, the lost-context
    // handling and the desktop launch.
    kw::System::initFrom(stage.capabilities());

    model::AchievementsData::init();
    // Matches are judged by their special rules and pay their coins through the controller's code.
    controller::RuleManager::install();
    controller::GpRewardBuilder::install();
    // Content texts (team names, objectives) go through the game's catalogue.
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });

    if (kw::System::isIOS()) {
        _pieces.services->initSocial();
        _pieces.services->initGameServices(_profileGate);
    } else if (kw::System::isAndroid()) {
        _pieces.framework->setHandleLostContext(true);
        _pieces.services->initSocial();
    } else {
        _pieces.framework->setHandleLostContext(true);
    }

    m_sprite = this;

    // A faulty configuration throws out of here. m_sprite is already set by then, which is why the
    // constructor's catch block resets it. The code below reads the instance, so it cannot move
    // above this line.
    MobileConfig::initInstance();
    // The developer tools follow the configuration's switch (off in the shipped file).
    controller::BasicCacheAdminPanel::setShowAdminPanel(MobileConfig::instance().showAdminPanel());

    const auto& settings = *_pieces.settings;
    _pieces.services->initAdConversion(settings.advertConversionId(), settings.advertConversionLabel(), "0");
    _pieces.services->reportInstall(MobileConfig::instance().appId());
    _pieces.services->buildAnalytics();

    kw::ErrorsManager::initialize(std::make_unique<kw::MobileErrorsManager>(
        [] { return MobileConfig::exists() && MobileConfig::instance().showErrorsPanel(); },
        _pieces.errorPanel,
        [&stage] {
            // The size is read at each call through the captured reference, so a window resized
            // later is reported with its current size.
            return std::pair<int, int>{stage.stageWidth(), stage.stageHeight()};
        }));
    kw::ErrorsManager::instance().trapAllErrors();

    _pieces.services->initRating(settings.iosAppStoreId(), 5, 1);

    if (kw::System::isAndroid() || kw::System::isIOS()) {
        auto keys = settings.advertKeys(kw::System::isAndroid() ? "android" : "ios");
        _pieces.services->setAdvertKeys(keys.applicationId, keys.signature);
    }

    _pieces.sound->build();
    _pieces.content->initPlayerAssets();

    stage.addEventListener(
        platform::NativeStage::DEACTIVATE, [this](platform::Event&) { onBackground(); },
        platform::ListenerOptions{0, this});
    stage.addEventListener(
        platform::NativeStage::ACTIVATE, [this](platform::Event&) { onForeground(); },
        platform::ListenerOptions{0, this});

    if (!kw::System::isMobile()) {
        // The launch arrives as an event before the first frame.
        _invokeTimer = stage.timers().setTimeout(0, [this] {
            // The timer has fired, so its id is dropped first; zero means that nothing is pending
            // and the destructor has nothing to clear.
            _invokeTimer = 0;
            onInvoke(_stage.arguments());
        });
        stage.addEventListener(
            platform::NativeStage::KEY_DOWN,
            [this](platform::Event& e) {
                if (const auto* key = e.dataAs<platform::KeyboardEventData>()) onKey(key->keyCode);
            },
            platform::ListenerOptions{0, this});
    }

    // The id is kept because initEnterFrame() removes this one listener by it, leaving the other
    // listeners of this object in place.
    _frameListener = stage.addEventListener(
        platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { initEnterFrame(); },
        platform::ListenerOptions{0, this});
}

// Listeners and the timer go first, so no stage event can reach a half-destroyed object. The game
// is destroyed next, while m_sprite still points here.
Main::~Main() {
    _stage.removeListenersOf(this);
    if (_invokeTimer) _stage.timers().clear(_invokeTimer);
    _game.reset();
    if (m_sprite == this) m_sprite = nullptr;
}

void Main::onBackground() {
    _pieces.sound->muteSound();
    _pieces.services->stopAnalyticsSession();
    // The last moment the game is sure to run: a save the disk refused is tried once more.
    if (model::UserSession* user = model::Cache::instance().user(); user && user->dirty()) user->save();
}

// onBackground() mutes whatever the profile says, so the return has to consult it again: "mute"
// keeps the silence, while any other value, or no user yet, turns the sound on.
void Main::onForeground() {
    model::UserSession* user = model::Cache::instance().user();
    if (user && user->audio() == "mute")
        _pieces.sound->muteSound();
    else
        _pieces.sound->unMuteSound();
    _pieces.services->startAnalyticsSession();
}

// Any other number of arguments leaves both the window and the frame counter alone. Once the
// framework has started, a new count has no effect, since the frame listener is gone.
void Main::onInvoke(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return;
    _pieces.shell->setWindowBounds(0, 0, kw::toInt32(arguments[0]), kw::toInt32(arguments[1]));
    _initFrame = -10;
}

void Main::onKey(uint32_t keyCode) {
    // While the keys steer a player, S is "down", not a screenshot.
    bool steering = platform::DisplayFramework::exists() &&
                    platform::DisplayFramework::instance().keyboardTouch().enabled();
    if (keyCode == SCREENSHOT_KEY && !steering) _pieces.shell->saveScreenshot();
}

// Waits out the count in _initFrame, then removes its own listener so that the framework is
// started once. From the default 0, the first frame raises the count to 1 and the second one
// starts. From the -10 set by onInvoke(), eleven frames only count and the twelfth starts. The
// viewport is read after the wait, so a resize that has reached the stage by then is included.
void Main::initEnterFrame() {
    if (_initFrame < 1) {
        ++_initFrame;
        return;
    }
    _stage.removeEventListener(_frameListener);
    _frameListener = 0;

    if (kw::System::isMobile())
        _viewport = {0, 0, _stage.capabilities().screenWidth, _stage.capabilities().screenHeight};
    else
        _viewport = {0, 0, _stage.stageWidth(), _stage.stageHeight()};

    _frameworkStarted = true;
    // The callback may come during start() or later. During the call it only sets _rootPending,
    // and on3dReady() runs below once kw::Time is initialised; a later call finds _starting false
    // and builds the game directly.
    _starting = true;
    _pieces.framework->start(_viewport, [this] {
        // The profile stamps times, so the root is never built before the clock runs.
        if (_starting)
            _rootPending = true;
        else
            on3dReady();
    });
    // The smaller of the two ratios is the scale: a viewport 2 times Game::WIDTH but 1.5 times
    // Game::HEIGHT gives 1.5.
    if (MobileConfig::instance().showAdminPanel())
        _pieces.framework->showStats(kw::KwMath::min(_viewport.width / static_cast<double>(Game::WIDTH),
                                                     _viewport.height / static_cast<double>(Game::HEIGHT)));
    kw::Time::init(_stage);
    _starting = false;
    if (_rootPending) {
        _rootPending = false;
        on3dReady();
    }
}

// A repeated ready callback returns here, so the existing game is kept. The game receives a
// pointer to _profileGate, which is declared before _game and therefore outlives it.
void Main::on3dReady() {
    if (_game) return;
    _game = std::make_unique<Game>(_pieces, _viewport, &_profileGate);
    _pieces.framework->setRootBlendNone();
    _game->prepare();
    _game->build();
}

}  // namespace app
