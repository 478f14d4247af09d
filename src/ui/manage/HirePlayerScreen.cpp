/*
 * Builds the hire confirmation: a panel with the description, the player's figure, the price and
 * two buttons, dropped in from above the stage. registerAssets() has to run first, since init()
 * fetches its images and text styles by name. A tap on hire is dispatched at once and leaves the
 * screen up, while a cancel is stored in _toAnnounce, the screen hides, and the listener on the
 * hidden event sends it. A refusal is written on the same panel, and a hint runs along the stage's
 * bottom.
 */
#include "ui/manage/HirePlayerScreen.h"

#include <cmath>

#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/utils/StringUtils.h"
#include "model/BasePlayerData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/manage/PlayerAsset.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";

view::SkinnedTextfields* textFields() {
    return view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
}
}  // namespace

HireSkinnedTextFields::HireSkinnedTextFields() {
    declarePart("_hireGoldTf", &_hireGoldTf);
    view::SkinPartFactory::install();
    kw::DisplaySkinner::applySkin(this, platform::SymbolLibrary::create(SKIN), {}, "",
                                  {{"_hireGoldTf", CHARSET}});
}

void HireSkinnedTextFields::dispose() {
    _hireGoldTf = nullptr;
    kw::SkinnedSprite::dispose();
}

// Keeps a pointer to the player, not a copy, and init() reads the price and the figure through it:
// the player has to outlive the screen.
HirePlayerScreen::HirePlayerScreen(const model::BasePlayerData& pData, std::string hireText,
                                   std::string description, std::optional<std::string> hint)
    : Screen(false, true),
      _pData(&pData),
      _hireText(std::move(hireText)),
      _description(std::move(description)),
      _hint(std::move(hint)) {
    _assetsRegistered = true;
}

HirePlayerScreen::~HirePlayerScreen() = default;

void HirePlayerScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    for (auto [name, symbol] :
         {std::pair{"buttonLeftBg", "ButtonLeftBg"}, std::pair{"panelPrice", "PanelPrice"},
          std::pair{"popupBg", "PopupBg"}, std::pair{"bgPattern", "bgPattern"}})
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    assets.registerSkinnedObject(std::make_unique<HireSkinnedTextFields>(), HireSkinnedTextFields::NAME);
}

void HirePlayerScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& stage = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    displayBg("bgPattern", "MessageBg");

    // Everything inside the container is laid out in panel units; the one setScale(s) near the end
    // turns them into stage pixels.
    _container = addNew<platform::Sprite>();
    auto* panel = _container->addChild(assets.createImage("popupBg"));
    panel->setPosition(0, 0);
    _panelWidth = panel->width();
    const double W = _panelWidth, H = panel->height();

    auto* fields = textFields();
    if (fields && fields->_commonTf) {
        // The style is shared, so a clone takes the size; sizing the original would change it for
        // the next user.
        auto tf = fields->_commonTf->clone();
        tf->setWidth(W - 40);
        tf->setHeight(DESCRIPTION_HEIGHT);
        if (auto text = tf->flattenCopy(_description, true)) {
            text->setPosition(20, 24);
            _container->addChild(std::move(text));
        }
    }

    auto figure = std::make_unique<PlayerAsset>(*_pData);
    figure->play(0);
    figure->setPosition(kw::BuiltInGraphics::centred(W, figure->width()), 24 + DESCRIPTION_HEIGHT + 10);
    _container->addChild(std::move(figure));

    auto* plate = _container->addChild(assets.createImage("panelPrice"));
    plate->setScale(2);
    plate->setPosition(kw::BuiltInGraphics::centred(W, plate->width()), PRICE_TOP);
    auto* gold = assets.getSkinnedObjectAs<HireSkinnedTextFields>(HireSkinnedTextFields::NAME);
    auto cash = assets.createImage("cash");
    if (gold && gold->_hireGoldTf) {
        auto tf = gold->_hireGoldTf->clone();
        // The price gets what the cash icon leaves. With a plate 200 wide and an icon of 40 the
        // field is 140, a price 60 wide starts 50 from the plate's left, and the icon starts at
        // 152.
        tf->setWidth(plate->width() - cash->width() - 20);
        tf->setHeight(plate->height());
        if (auto price = tf->flattenCopy(kw::addCommaToNum(_pData->price()), true)) {
            price->setPosition(plate->x() + (plate->width() - cash->width() - price->width()) / 2,
                               plate->y() + (plate->height() - price->height()) / 2);
            _container->addChild(std::move(price));
        }
    }
    cash->setPosition(plate->x() + plate->width() - cash->width() - 8,
                      plate->y() + (plate->height() - cash->height()) / 2);
    _container->addChild(std::move(cash));

    auto* bar = _container->addChild(assets.createImage("buttonLeftBg"));
    bar->setScale(2);
    bar->setPosition(kw::BuiltInGraphics::centred(W, bar->width()), H - BAR_OVERLAP);

    auto hire = Button::createButton("buttonGreen");
    hire->setText(_hireText);
    hire->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { dispatchEventWith(HIRE_EVENT); });

    // The back button is the "Cancel" button: the back key cancels too.
    Button* cancel = createBackButton("buttonRed", kw::_("Cancel"), false, 1 / s);
    // The back button starts as a child of the screen itself. It moves into the container to drop
    // in with the panel, and goes back to scale 1 because the container's scale now applies to it.
    auto owned = removeChild(cancel);
    cancel = _container->addChild(std::move(owned));
    cancel->setScale(1);
    // Stretches the cancel button to the size of the hire button: 100 against 120 wide gives 1.2.
    // The floor of 1 keeps an empty picture from dividing by zero.
    cancel->setScaleX(hire->width() / std::max(1.0, cancel->width()));
    cancel->setScaleY(hire->height() / std::max(1.0, cancel->height()));
    const double row = cancel->width() + BUTTON_GAP + hire->width();
    const double barY = bar->y() + (bar->height() - hire->height()) / 2;
    cancel->setPosition((W - row) / 2, barY);
    hire->setPosition(cancel->x() + cancel->width() + BUTTON_GAP, barY);
    _hire = _container->addChild(std::move(hire));

    _container->setScale(s);
    const double targetY = std::trunc((stage.stageHeight() - (H + bar->height()) * s) / 2);
    _container->setX(std::trunc((stage.stageWidth() - W * s) / 2));
    _container->setY(targetY);
    // The tween starts at the given y and runs to the one the container has now, so the resting
    // place must be set before it.
    platform::Tweener::from(_container, DROP_S, {{"y", -2.0 * stage.stageHeight()}},
                            {.ease = platform::Ease::QuartOut});

    if (_hint) startTicker();
    // The guard keeps a second init() from adding a second listener, which would outlive its use.
    if (!_hiddenListener)
        _hiddenListener = addEventListener(HIDDEN_EVENT, [this](platform::Event&) {
            // Empty when the owner hid the screen without a cancel. The name is taken out before
            // it is sent, so one cancel is announced once, and nothing of the screen is touched
            // after the dispatch, where the owner may drop it.
            if (_toAnnounce.empty()) return;
            std::string event = std::exchange(_toAnnounce, {});
            dispatchEventWith(event);
        });
}

void HirePlayerScreen::startTicker() {
    auto& assets = view::AssetsManager::instance();
    auto& stage = platform::NativeStage::instance();
    const double W = stage.stageWidth(), H = stage.stageHeight();
    auto* strip = addChild(assets.createImage("MessageBg"));
    strip->setWidth(W);
    strip->setHeight(TICKER_HEIGHT);
    strip->setPosition(0, H - TICKER_HEIGHT);
    auto* fields = textFields();
    if (!fields || !fields->_buttontf) return;
    // Two copies stand one stage width apart and both move left by that width. On a stage 960 wide
    // the first goes from 0 to -960 and the second from 960 to 0, so the jump back at each repeat
    // does not show.
    for (int i = 0; i < 2; ++i) {
        auto tf = fields->_buttontf->clone();
        tf->setWidth(W);
        tf->setHeight(TICKER_HEIGHT);
        auto text = tf->flattenCopy(*_hint, true);
        if (!text) continue;
        auto* t = addChild(std::move(text));
        t->setPosition(W * i, H - TICKER_HEIGHT);
        platform::Tweener::to(t, TICKER_S, {{"x", t->x() - W}},
                              {.ease = platform::Ease::Linear, .repeat = -1});
    }
}

void HirePlayerScreen::showRefusal(const std::string& text) {
    // Stored before the checks, so refusal() gives the text even when nothing can be drawn.
    _refusal = text;
    if (!_container) return;
    if (_refusalSprite) (void)_container->removeChild(_refusalSprite, true);
    _refusalSprite = nullptr;
    auto* fields = textFields();
    if (!fields || !fields->_commonTf) return;
    auto tf = fields->_commonTf->clone();
    tf->setWidth(_panelWidth - 40);
    tf->setHeight(30);
    if (auto sprite = tf->flattenCopy(text, true)) {
        // Starts at 304 units and is at most 30 high by its field, just above the price plate at
        // 340.
        sprite->setPosition(20, PRICE_TOP - 36);
        _refusalSprite = _container->addChild(std::move(sprite));
    }
}

void HirePlayerScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    // Set before hide(), because the hidden listener reads it.
    _toAnnounce = CANCEL_EVENT;
    hide();
}

void HirePlayerScreen::dispose() {
    if (isDisposed()) return;
    // The drop may still be running; its tween must not move a container the base class is about
    // to destroy.
    if (_container) platform::Tweener::killTweensOf(_container);
    _container = nullptr;
    _refusalSprite = nullptr;
    _hire = nullptr;
    Screen::dispose();
}

}  // namespace ui
