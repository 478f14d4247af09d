/*
 * Draws a simple menu from rasterised pieces and reports it ready through Game::onReady(). The
 * constructor puts up the loading screen; display() defers the work to a zero-delay timer, whose
 * callback builds the sprites, sets up the admin panel and only then signals readiness.
 */
#include "app/MainMenuStandIn.h"

#include <cmath>

#include "app/Game.h"
#include "app/GpuFramework.h"
#include "app/MenuArt.h"
#include "controller/admin/AdminPanel.h"
#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/VButton.h"

namespace app {

MainMenuStandIn::MainMenuStandIn(platform::NativeStage& stage) : _stage(stage) {
    MenuArt::showLoadingScreen(stage.stageWidth(), stage.stageHeight());
}

// The pending callback captures this object, so it must not outlive it. The stage is touched only
// if it still exists, as _stage is a plain reference.
MainMenuStandIn::~MainMenuStandIn() {
    if (_timer && platform::NativeStage::exists()) _stage.timers().clear(_timer);
}

void MainMenuStandIn::initAdminPanel() {
    // The panel, its console and its key listener exist from the first menu on; only the button
    // that shows the panel needs the developer switch.
    controller::BasicCacheAdminPanel::setInstanceClass(controller::AdminPanel::factory());
    auto& panel = controller::BasicCacheAdminPanel::instance();
    // An existing button also ends the method here, so showing the menu again adds no second one.
    if (!controller::BasicCacheAdminPanel::showAdminPanel() || panel.adminButton()) return;
    auto button = kw::BuiltInGraphics::drawButton(kw::_("admin"));
    button->setScale(Game::uiScale());
    button->setAlpha(ADMIN_BUTTON_ALPHA);
    // The height is read after scaling, so the button sits on the bottom edge at a whole pixel:
    // stage height 640 and button height 45.5 give 594.
    button->setY(std::trunc(_stage.stageHeight() - button->height()));
    panel.init(std::move(button));
    if (model::UserSession* user = model::Cache::instance().user()) panel.registerCache(user);
}

void MainMenuStandIn::display(bool fromStart) {
    _shown = true;
    platform::Debug::trace(std::string("main menu shown") + (fromStart ? " at start" : ""));
    // The art is rasterised between frames, as the asset manager does; then the start screen is ready.
    _timer = _stage.timers().setTimeout(0, [this] {
        // Cleared before the work starts, so the destructor does not try to clear a timer that has
        // already fired.
        _timer = 0;
        build();
        initAdminPanel();
        _ready = true;
        Game::onReady();
    });
}

// Without a display framework nothing is drawn and menu() stays null, yet display() still goes on
// to report ready.
void MainMenuStandIn::build() {
    if (!platform::DisplayFramework::exists()) return;
    platform::Stage* stage = GpuFramework::screenRoot();
    if (!stage) stage = &platform::DisplayFramework::instance().stage();
    _menu = stage->addNew<platform::Sprite>();
    _menu->setName("mainMenu");
    for (auto& piece : MenuArt::menuPieces(static_cast<int>(stage->stageWidth()),
                                           static_cast<int>(stage->stageHeight()), Game::uiScale())) {
        // _textures owns each texture while the image gets a raw pointer. Growth of the vector
        // moves only the unique_ptrs, so those pointers stay valid.
        _textures.push_back(platform::Texture::fromBitmapData(piece.pixels));
        auto* image = _menu->addNew<platform::Image>(_textures.back().get());
        image->setName(piece.name);
        image->setPosition(piece.x, piece.y);
        if (!piece.pulse) continue;
        // The call to action breathes.
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        // Moving the pivot to the centre would shift the image, so the position moves by the same
        // amount: x 100 and width 80 give pivot 40 and position 140, with the left edge still at
        // 100.
        image->setPosition(piece.x + image->pivotX(), piece.y + image->pivotY());
        platform::TweenOptions pulse;
        pulse.ease = platform::Ease::QuadInOut;
        pulse.repeat = -1;
        pulse.yoyo = true;
        platform::Tweener::to(image, 0.7, {{"scale", 1.05}}, pulse);
    }
}

}  // namespace app
