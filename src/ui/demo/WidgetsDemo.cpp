/*
 * Sets up the services the widget screen relies on, then the framework, the admin tools and a key
 * listener, and displays the screen last. The clock, the game data and the cache are initialised
 * only when that hasn't happened yet, so a later demo in the same process can reuse them.
 */
#include "ui/demo/WidgetsDemo.h"

#include <cmath>

#include "controller/admin/AdminPanel.h"
#include "kw/Time.h"
#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VButton.h"
#include "ui/Screenshot.h"
#include "ui/demo/WidgetsScreen.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
constexpr uint32_t SCREENSHOT_KEY = 'S';
constexpr double ADMIN_ALPHA = 0.75;
}  // namespace

WidgetsDemo::WidgetsDemo(const std::string& locale, int32_t formatVersion) : _run(locale) {
    auto& native = platform::NativeStage::instance();
    if (!kw::Time::inited()) kw::Time::init(native);
    if (!model::GameData::initialised()) model::GameData::init();
    if (!model::Cache::instance().user())
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), formatVersion);

    _run.startFramework(STAGE_COLOR);

    // The developer tools, switched on for the demo.
    controller::BasicCacheAdminPanel::setShowAdminPanel(true);
    controller::BasicCacheAdminPanel::setInstanceClass(controller::AdminPanel::factory());
    auto& panel = controller::BasicCacheAdminPanel::instance();
    // A panel that already has its button is left alone, so its button and cache aren't registered
    // twice.
    if (!panel.adminButton()) {
        auto button = kw::BuiltInGraphics::drawButton(kw::_("admin"));
        button->setScale(view::AssetsManager::scale);
        button->setAlpha(ADMIN_ALPHA);
        panel.init(std::move(button));
        panel.registerCache(model::Cache::instance().user());
    }
    // The listener is filed under this, which lets the destructor remove it without keeping the
    // lambda.
    native.addEventListener(
        platform::NativeStage::KEY_DOWN,
        [](platform::Event& e) {
            const auto* key = e.dataAs<platform::KeyboardEventData>();
            if (key && key->keyCode == SCREENSHOT_KEY) Screenshot::savePNG(Screenshot::takeScreenshot());
        },
        platform::ListenerOptions{0, this});

    Screen::create<WidgetsScreen>()->display();
}

WidgetsDemo::~WidgetsDemo() {
    if (platform::NativeStage::exists()) platform::NativeStage::instance().removeListenersOf(this);
    controller::BasicCacheAdminPanel::dispose();
    // Members are destroyed after this body, so the screens are released while _run is still
    // whole.
    _run.releaseScreens();
}

WidgetsScreen* WidgetsDemo::current() {
    return dynamic_cast<WidgetsScreen*>(Screen::currentScreen());
}

}  // namespace ui
