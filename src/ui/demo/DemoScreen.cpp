/*
 * Builds a scene in two variants, chosen by the page number given to the constructor. loadAssets
 * registers the art under names that init later asks the asset manager for, so a name has to match
 * in both places. Page 1 gets a next button above the stage's bottom edge and a message button
 * over it; any other page gets a back button, a message button with an icon and its own music.
 * Both message buttons end in showMessage, which reuses the popup made in the constructor. goTo
 * changes page by making a fresh scene.
 */
#include "ui/demo/DemoScreen.h"

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
constexpr double TITLE_Y = 28;  // reference units
constexpr double PLAYER_Y = 300, PLAYER_SCALE = 2.2;
constexpr double BUTTON_WIDTH = 300, BUTTON_GAP = 18;
}  // namespace

DemoScreen::DemoScreen(int page) : _page(page) {
    _popup = Screen::create<GenericPopup>();
}

DemoScreen::~DemoScreen() = default;

LoadingScreen* DemoScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

void DemoScreen::loadAssets() {
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    assets.registerDisplayObject(platform::SymbolLibrary::create(PLAYER_ART), PLAYER_ART);
    assets.registerDisplayObject(platform::SymbolLibrary::create(BUTTON_ART), BUTTON_ART);
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    GenericPopup::registerAssets();
    // Comes last, so that everything above is registered by the time loading starts.
    launchAssetLoading();
}

void DemoScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

void DemoScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;

    auto* backdrop = addChild(assets.createImage("spaceBg"));
    scaleToStageRatio(backdrop);

    auto* ribbon = addChild(assets.createImage("pauseTitleBg"));
    ribbon->setScale(1.4 * s);
    ribbon->setPosition(kw::BuiltInGraphics::centred(W, ribbon->width()), TITLE_Y * s);
    // Without the registered text fields or their common style, the scene goes up with no title.
    if (auto* fields = assets.getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
        fields && fields->_commonTf) {
        auto style = fields->_commonTf->clone();
        // The ribbon's width is in stage pixels, so it is divided by the text's scale before the
        // margin of 60 comes off. With s = 1 and a ribbon 640 wide, the field is 640 / 1.6 - 60 =
        // 340 units and is drawn 544 wide.
        style->setWidth(ribbon->width() / (1.6 * s) - 60);
        style->setScale(1.6 * s);
        style->setPosition(ribbon->x() + 40 * s, ribbon->y() + 4 * s);
        if (auto title = style->flattenCopy(_page == 1 ? kw::_("Players") : kw::_("Pitch")))
            addChild(std::move(title));
    }

    _player = addChild(assets.createClip(PLAYER_ART));
    _player->setScale(PLAYER_SCALE * s);
    _player->setPosition(W / 2, PLAYER_Y * s);
    _player->gotoLabelAndPlay(_page == 1 ? "idle" : "running");
    // The juggler drives the clip's frames and keeps hold of it until dispose removes it.
    platform::DisplayFramework::instance().juggler().add(_player->animatable());

    // Expects a button still at scale 1: a 200 wide button at s = 1 gets scale 1.5. Width and
    // height are read again after scaling, and bottom is the space left under the button.
    auto place = [&](Button* b, double bottom) {
        b->setScale(s * BUTTON_WIDTH / b->width());
        b->setPosition(kw::BuiltInGraphics::centred(W, b->width()), H - bottom - b->height());
    };
    if (_page == 1) {
        _next = addChild(Button::createButton("buttonGreen"));
        _next->setText(kw::_("Next"));
        place(_next, BUTTON_GAP * s);
        _next->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { goTo(2); });
        _message = addChild(Button::createButton(Button::BTN_COLOR_BLUE));
        _message->setSoundToPlay("ButtonSelect");
        _message->setText(kw::_("Message"));
        // One gap lies under the next button and one between the two, so _next must be placed
        // first for its scaled height to count.
        place(_message, 2 * BUTTON_GAP * s + _next->height());
    } else {
        createBackButton("buttonBack");
        _message = addChild(Button::createButton(BUTTON_ART));
        _message->setSoundToPlay("ButtonSelect");
        _message->setText(kw::_("Message"));
        _message->addIcon(assets.createImage("coin"), "right", true);
        place(_message, BUTTON_GAP * s);
    }
    _message->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { showMessage(); });
}

// Page 1 keeps the base class's sound; the other page switches to its own theme, if there is a
// sound manager.
void DemoScreen::setAmbient(double fade) {
    if (_page == 1) return Screen::setAmbient(fade);
    if (kw::SoundManager::exists()) controller::Ambient::playOrSwitchTo("BonusTheme", fade);
}

void DemoScreen::showMessage() {
    if (!_popup) return;
    // The callbacks capture this local pointer and so don't depend on the scene itself.
    GenericPopup* popup = _popup;
    // The captions, callbacks and colours are lists in the same order: two entries each here, one
    // each on the other page.
    if (_page == 1) {
        popup->prepare(
            kw::_("Half time"), kw::_("The players rest for a moment."), {kw::_("Play on"), kw::_("Cancel")},
            {GenericPopup::call([popup] { popup->hide(); }), GenericPopup::call([popup] { popup->hide(); })},
            120, false, {GenericPopup::GREEN_BTN, GenericPopup::RED_BTN}, {}, this);
    } else {
        popup->prepare(kw::_("Half time"), kw::_("The players rest for a moment."), {kw::_("Play on")},
                       {GenericPopup::call([popup] { popup->hide(); })}, 120, true, {GenericPopup::GREEN_BTN},
                       {}, this);
    }
    popup->display(false);
}

void DemoScreen::goTo(int page) {
    // The new scene is asked to display before this one hides.
    Screen::create<DemoScreen>(page)->display();
    hide();
}

void DemoScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    goTo(1);
}

void DemoScreen::dispose() {
    if (isDisposed()) return;
    // The juggler lets go of the clip before the base class's teardown. The check covers a
    // framework that has already gone.
    if (_player && platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().juggler().remove(_player->animatable());
    _player = nullptr;
    if (_popup) _popup->dispose();
    _popup = nullptr;
    _next = _message = nullptr;
    Screen::dispose();
}

}  // namespace ui
