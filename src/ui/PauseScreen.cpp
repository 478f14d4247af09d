/*
 * Builds the pause menu of a match and carries out its choices. init() stacks an optional blinking
 * title and the buttons in `_container`, scales it to the stage and records every click listener
 * for detachButtons(). Resume hides the menu and then resumes the game, Options waits until the
 * menu has hidden, and Restart and Quit first ask through a GenericPopup. hide() also disposes the
 * menu, so code that runs after it works with the game pointer or handles fetched beforehand. The
 * game and the question are reached through weak handles, as either may go first.
 */
#include "ui/PauseScreen.h"

#include <algorithm>
#include <cmath>

#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/GameScreen.h"
#include "ui/OptionsPopup.h"
#include "ui/PauseTfPanel.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {

// Null when the menu was made without a game, when the game has gone, or when the handle leads to
// another kind of screen.
GameScreen* gameOf(const std::weak_ptr<Screen*>& handle) {
    auto alive = handle.lock();
    return alive ? dynamic_cast<GameScreen*>(*alive) : nullptr;
}

PauseTfPanel* styles() {
    return view::AssetsManager::instance().getSkinnedObjectAs<PauseTfPanel>(PauseTfPanel::NAME);
}

}  // namespace

PauseScreen::PauseScreen(GameScreen* game, bool showInterface, bool showRestart,
                         std::optional<std::string> title)
    : BasePopup(true), _showInterface(showInterface), _showRestart(showRestart), _title(std::move(title)) {
    if (game) _game = game->handle();
}

PauseScreen::~PauseScreen() = default;

// The checks let several screens call this without registering a name twice. styles() fetches the
// panel registered here.
void PauseScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered("bgPattern"))
        assets.registerDisplayObject(platform::SymbolLibrary::create("bgPattern"), "bgPattern");
    if (!assets.isRegistered(PauseTfPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<PauseTfPanel>(), PauseTfPanel::NAME);
}

// Centres the button on its plate, at whole pixels: on a plate 300 wide a button of 240 goes to x
// = 30 plus the offset. A null button gives the bare plate.
std::unique_ptr<platform::Sprite> PauseScreen::createButtonBg(std::unique_ptr<Button> button,
                                                              const std::string& link, double offsetX,
                                                              double offsetY, double scale) {
    auto plate = std::make_unique<platform::Sprite>();
    auto* image = plate->addChild(view::AssetsManager::instance().createImage(link));
    image->setScale(scale);
    if (!button) return plate;
    auto* b = plate->addChild(std::move(button));
    b->setX(std::trunc(offsetX + (image->width() - b->width()) / 2));
    b->setY(std::trunc(offsetY + (image->height() - b->height()) / 2));
    return plate;
}

void PauseScreen::init() {
    BasePopup::init();
    PauseTfPanel* panel = styles();
    if (_title && panel && panel->_pauseTitleTf) {
        // The panel's field is shared, so the text goes into a copy. When flattenCopy() gives
        // nothing, the menu has no title and `_titleSprite` stays null.
        auto copy = panel->_pauseTitleTf->clone();
        if (auto text = copy->flattenCopy(*_title)) {
            _titleSprite = _container->addChild(std::move(text));
            // Repeats without end, which is why hide() and dispose() both kill it.
            platform::Tweener::to(_titleSprite, TITLE_BLINK, {{"alpha", 0}}, {.repeat = -1, .yoyo = true});
        }
    }
    displayBg("bgPattern", "MessageBg");
    if (_showInterface) {
        double iconWidth = panel && panel->_playIcon ? panel->_playIcon->width() : 0;
        // Moving the caption right by half the icon's width keeps icon and caption centred as a
        // pair: a 40 px icon shifts it by 20.
        _resume = addButton("buttonGreen", kw::_("resume"), iconWidth / 2, true);
        if (_showRestart) _restart = addButton("buttonBlue", kw::_("restart"), 0, false);
        _options = addButton("buttonBlue", kw::_("options"), 0, false);
        model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
        // Quit is left out only for a known user at level 1; with no cache or no user it is shown.
        if (!user || user->level() != 1) _quit = addButton("buttonRed", kw::_("quit"), 0, false);
        _clicks.emplace_back(_resume, _resume->addEventListener(Button::EVENT_CLICK,
                                                                [this](platform::Event&) { onResume(); }));
        if (_restart)
            _clicks.emplace_back(
                _restart, _restart->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) {
                    confirm(kw::_("Restart"), kw::_("Do you want to restart the match ?"), true);
                }));
        _clicks.emplace_back(_options, _options->addEventListener(Button::EVENT_CLICK,
                                                                  [this](platform::Event&) { onOptions(); }));
        if (_quit)
            _clicks.emplace_back(_quit,
                                 _quit->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) {
                                     confirm(kw::_("Quit"), kw::_("Do you want to quit the match ?"), false);
                                 }));
    }
    arrange(_container, ORDER_VERTICAL, BUTTON_SPACING, false);
    // Four rows and the title outgrow a wide, low stage: the menu shrinks to fit, never grows.
    double H = platform::NativeStage::exists() ? platform::NativeStage::instance().stageHeight() : 0;
    double tall = _container->height() * view::AssetsManager::scale;
    // Without a stage H is 0 and the menu keeps its normal scale. A menu 1.25 times as tall as
    // allowed gets a fit of 0.8.
    double fit = H > 0 && tall > FIT_HEIGHT * H ? FIT_HEIGHT * H / tall : 1;
    _container->setScale(view::AssetsManager::scale * fit);
    // Comes after the scaling, because it converts stage pixels with the container's final scale.
    keepTitleOffScorePanel();
    // Adding the container again puts it last among the children, so it is drawn over what was
    // added since, such as the background.
    auto again = removeChild(_container);
    _container = addChild(std::move(again));
}

// The menu is centred on the stage; on a narrow one its title reached under the match's score panel
// at the top right. It narrows to stay left of it, still centred over the buttons.
void PauseScreen::keepTitleOffScorePanel() {
    GameScreen* game = gameOf(_game);
    ScorePanel* panel = game ? game->scorePanel() : nullptr;
    if (!_titleSprite || !panel || !panel->visible() || !platform::NativeStage::exists()) return;
    const double W = platform::NativeStage::instance().stageWidth();
    const double k = _container->scaleX();
    if (k <= 0) return;
    const platform::Rectangle score = panel->getBounds(nullptr);
    // Room to the right of the stage's centre, doubled because the title extends equally both
    // ways, then turned into container units. With W = 1000, the score panel at 700, a clearance
    // of 10 px and k = 0.5 it is 2 × (700 - 10 - 500) / 0.5 = 760.
    const double room = 2 * (score.x - TITLE_CLEARANCE * view::AssetsManager::scale - W / 2) / k;
    const platform::Rectangle was = _titleSprite->getBounds(_container);
    if (was.width <= room || was.width <= 0) return;
    // A title 1000 wide with room for 760 is scaled by 0.76. If the score panel reaches past the
    // centre the room is negative, and the title shrinks to nothing.
    _titleSprite->setScale(_titleSprite->scaleX() * std::max(0.0, room) / was.width);
    const platform::Rectangle now = _titleSprite->getBounds(_container);
    // Scaling can shift the middle of the title, so it is moved back by the difference between the
    // old and new centres.
    _titleSprite->setX(_titleSprite->x() + (was.x + was.width / 2) - (now.x + now.width / 2));
}

Button* PauseScreen::addButton(const std::string& clip, const std::string& caption, double captionOffsetX,
                               bool playIcon) {
    PauseTfPanel* panel = styles();
    const view::CachedTextField* style = panel ? panel->_pauseBTf : nullptr;
    auto made = Button::createButton(clip, true, style, captionOffsetX, 0, BUTTON_SCALE_X, BUTTON_SCALE_Y);
    made->setText(caption);
    // Fetched before the button moves into its plate. The container then owns both, so the pointer
    // returned is good only until the menu is disposed.
    Button* button = made.get();
    auto plate = createButtonBg(std::move(made));
    if (playIcon && panel && panel->_playIcon) {
        // The panel keeps its own icon; each menu shows a clone.
        auto icon = panel->_playIcon->clone();
        // Just before the caption's first letter.
        double captionX =
            button->flattenedTf() ? button->flattenedTf()->getBounds(plate.get()).x : button->x();
        icon->setX(captionX - icon->width() - ICON_GAP);
        icon->setY(button->y() + (button->height() - icon->height()) / 2);
        // The icon lies over the button and would otherwise take the touches meant for it.
        icon->setTouchable(false);
        plate->addChild(std::move(icon));
    }
    _container->addChild(std::move(plate));
    return button;
}

void PauseScreen::onResume() {
    // Fetched first, since hide() disposes this menu.
    GameScreen* game = gameOf(_game);
    hide();
    if (game) game->resumeGame();
}

// The options popup comes only once this menu has gone, so the two never share the stage.
void PauseScreen::onOptions() {
    // A second click while the menu is hiding must not open two options popups.
    if (_hiddenForOptions) return;
    _hiddenForOptions = addEventListener(HIDDEN_EVENT, [this](platform::Event&) {
        removeEventListener(_hiddenForOptions);
        _hiddenForOptions = 0;
        // The game is looked up only now. If it has gone meanwhile the popup gets null, and acts
        // as if opened from the main menu.
        Screen::create<OptionsPopup>(gameOf(_game), _showRestart, _title)->display(false);
    });
    hide();
}

void PauseScreen::confirm(const std::string& title, const std::string& text, bool restart) {
    // One question at a time: further clicks are ignored while one is on the stage.
    if (confirmation()) return;
    auto* popup = Screen::create<GenericPopup>(false, false, CONFIRM_SCALE);
    _confirm = popup;
    _confirmLife = popup->handle();
    // The callbacks keep their own copy of the handle, so they can still check for the popup after
    // this menu has been disposed.
    auto life = _confirmLife;
    auto close = [life] {
        if (auto alive = life.lock()) static_cast<GenericPopup*>(*alive)->hide();
    };
    auto yes = [this, life, restart] {
        GameScreen* game = gameOf(_game);
        hide();
        if (game) {
            if (restart)
                game->restart();
            else
                game->quit();
        }
        if (!platform::NativeStage::exists()) return;
        // The popup stays up for CONFIRM_HIDE_MS after the game call. The timer belongs to the
        // stage, not to this menu, which is already disposed by then.
        platform::NativeStage::instance().timers().setTimeout(CONFIRM_HIDE_MS, [life] {
            if (auto alive = life.lock()) (*alive)->hide();
        });
    };
    // Captions, callbacks and button styles match by position: No closes the question, Yes carries
    // it out.
    popup->prepare(title, text, {kw::_("No"), kw::_("Yes")},
                   {GenericPopup::call(close), GenericPopup::call(yes)}, CONFIRM_HEIGHT, true,
                   {GenericPopup::BLUE_BTN, GenericPopup::RED_BTN});
    // Made for this one question: it goes once it has hidden, whichever way it was closed.
    popup->addEventListener(HIDDEN_EVENT, [life](platform::Event&) {
        if (auto alive = life.lock()) (*alive)->dispose();
    });
    popup->display(false);
}

GenericPopup* PauseScreen::confirmation() const {
    // The handle is tested first, because `_confirm` is a plain pointer that may outlive its
    // popup; only a live one is asked whether it is disposed or off the stage.
    if (_confirmLife.expired() || !_confirm || _confirm->isDisposed() || !_confirm->onRoot()) return nullptr;
    return _confirm;
}

void PauseScreen::detachButtons() {
    // The buttons must still exist here, so this runs before BasePopup::dispose(). The emptied
    // list makes the second call, from dispose() after hide(), do nothing.
    for (auto [button, id] : _clicks) button->removeEventListener(id);
    _clicks.clear();
}

void PauseScreen::hide() {
    if (!onRoot()) return;
    // Clicks are cut off before the hiding starts, so no button can act on a menu that is leaving.
    detachButtons();
    if (_titleSprite) platform::Tweener::killTweensOf(_titleSprite);
    BasePopup::hide();
    // Nobody shows this menu again: it goes with the frame.
    dispose();
}

void PauseScreen::dispose() {
    if (isDisposed()) return;
    detachButtons();
    // Repeated from hide() for a menu disposed without being hidden; the endless tween would
    // otherwise go on with a title that is gone.
    if (_titleSprite) platform::Tweener::killTweensOf(_titleSprite);
    _titleSprite = nullptr;
    _resume = _restart = _options = _quit = nullptr;
    BasePopup::dispose();
}

}  // namespace ui
