/*
 * Builds the settings popup: three sections with a pair of buttons each, for camera, sound and
 * hand, and a Back button below them. A click goes to a choose method, which stores the value in
 * the user session and calls the matching refresh method. That one reads the session again, marks
 * the chosen button and, for camera and hand, updates a running match. Back hides the popup, and a
 * listener on its hidden event opens a new pause menu if the match still exists. Click listeners
 * are kept with their buttons, so that hide or dispose can remove them.
 */
#include "ui/OptionsPopup.h"

#include <cmath>
#include <functional>

#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/GameScreen.h"
#include "ui/PauseScreen.h"
#include "ui/PauseTfPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"

namespace ui {

namespace {

// BAND is the name the image is registered and fetched under, BAND_SYMBOL the library symbol it is
// drawn from.
constexpr const char* BAND = "pauseButtonsBackground";
constexpr const char* BAND_SYMBOL = "ButtonsBg";
constexpr const char* BUTTON_CLIP = "buttonBlue";

// Null while there is no cache; the callers then store nothing and fall back to default marks.
model::UserSession* user() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Null when the panel is not registered under its name; section titles are then left out.
const view::CachedTextField* captionStyle() {
    auto* panel = view::AssetsManager::instance().getSkinnedObjectAs<PauseTfPanel>(PauseTfPanel::NAME);
    return panel ? panel->_pauseBTf : nullptr;
}

// The chosen button of a pair at full opacity, the other half transparent.
void mark(Button* chosen, Button* other) {
    if (chosen) chosen->setAlpha(OptionsPopup::CHOSEN_ALPHA);
    if (other) other->setAlpha(OptionsPopup::OTHER_ALPHA);
}

}  // namespace

OptionsPopup::OptionsPopup(GameScreen* game, bool showRestart, std::optional<std::string> pauseTitle)
    : BasePopup(true), _showRestart(showRestart), _pauseTitle(std::move(pauseTitle)) {
    // Only a weak handle is kept, so the popup neither keeps the match alive nor touches it once
    // it has gone.
    if (game) _game = game->handle();
    _bgAsset = "MessageBg";
}

OptionsPopup::~OptionsPopup() = default;

void OptionsPopup::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    // Each registration here is checked first, so a repeated call does not build the band or the
    // panel twice.
    if (!assets.isRegistered(BAND))
        assets.registerDisplayObject(platform::SymbolLibrary::create(BAND_SYMBOL), BAND);
    if (!assets.isRegistered(PauseTfPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<PauseTfPanel>(), PauseTfPanel::NAME);
    GenericPopup::registerAssets();
}

// The handle locks to a pointer to a Screen pointer, hence the dereference before the cast. The
// result is null for a match that has gone or a popup opened without one, so callers test it each
// time.
GameScreen* OptionsPopup::game() const {
    auto alive = _game.lock();
    return alive ? dynamic_cast<GameScreen*>(*alive) : nullptr;
}

void OptionsPopup::init() {
    BasePopup::init();
    struct Section {
        std::string title;
        std::vector<Caption> captions;
        Button** first;
        Button** second;
        std::function<void()> onFirst, onSecond;
    };
    // Each section holds the addresses of two button members, which lets one loop build all three
    // and still fill _btnV, _btnH and the others.
    const Section sections[] = {
        {kw::_("Camera"),
         {{kw::_("Standard"), STANDARD_SCALE_Y}, {kw::_("TV"), BUTTON_SCALE_Y}},
         &_btnV,
         &_btnH,
         [this] { chooseCamera(1); },
         [this] { chooseCamera(2); }},
        {kw::_("Sound"),
         {{kw::_("ON"), BUTTON_SCALE_Y}, {kw::_("OFF"), BUTTON_SCALE_Y}},
         &_btnLoud,
         &_btnMute,
         [this] { chooseAudio("loud"); },
         [this] { chooseAudio("mute"); }},
        {kw::_("Hand"),
         {{kw::_("Left"), BUTTON_SCALE_Y}, {kw::_("Right"), BUTTON_SCALE_Y}},
         &_btnHLeft,
         &_btnHRight,
         [this] { chooseHand("left"); },
         [this] { chooseHand("right"); }},
    };
    for (const Section& section : sections) {
        std::vector<Button*> made;
        // made is filled in caption order, so index 0 is the button for onFirst and index 1 the
        // one for onSecond.
        _container->addChild(createBtnContainer(made, section.captions, section.title));
        *section.first = made[0];
        *section.second = made[1];
        // Copied into the listeners because the sections array is local to init, while clicks
        // arrive long after it has returned.
        auto onFirst = section.onFirst, onSecond = section.onSecond;
        _clicks.emplace_back(made[0], made[0]->addEventListener(Button::EVENT_CLICK,
                                                                [onFirst](platform::Event&) { onFirst(); }));
        _clicks.emplace_back(made[1], made[1]->addEventListener(
                                          Button::EVENT_CLICK, [onSecond](platform::Event&) { onSecond(); }));
    }

    auto back = Button::createButton(BUTTON_CLIP, true, captionStyle(), 0, 0, BUTTON_SCALE_X, BUTTON_SCALE_Y);
    back->setText(kw::_("Back"));
    back->setSoundToPlay("ButtonBack");
    // The raw pointer is taken before the button is moved into its background below.
    _backButton = back.get();
    auto row = std::make_unique<platform::Sprite>();
    row->addChild(PauseScreen::createButtonBg(std::move(back)));
    arrange(row.get(), ORDER_HORIZONTAL, ROW_SPACING);
    _container->addChild(std::move(row));

    // The container is arranged only after all sections and the Back row are in it. The refresh
    // calls follow last, since they need the button members to be set.
    arrange(_container, ORDER_VERTICAL);
    refreshCamera();
    refreshSound();
    refreshHand();
}

// A section: the band, the title on its ribbon at the top, and the row of two buttons.
std::unique_ptr<platform::Sprite> OptionsPopup::createBtnContainer(std::vector<Button*>& made,
                                                                   const std::vector<Caption>& captions,
                                                                   const std::string& title) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto row = std::make_unique<platform::Sprite>();
    for (const auto& [caption, scaleY] : captions) {
        auto button = Button::createButton(BUTTON_CLIP, true, captionStyle(), 0, 0, BUTTON_SCALE_X, scaleY);
        button->setText(caption);
        // Stored before the move; the button then belongs to its background, and made only refers
        // to it.
        made.push_back(button.get());
        row->addChild(PauseScreen::createButtonBg(std::move(button)));
    }
    arrange(row.get(), ORDER_HORIZONTAL, ROW_SPACING);
    // Scaled before it is measured for centring at the end, so that the width and height used
    // there are the final ones.
    row->setScale(s);

    auto panel = std::make_unique<platform::Sprite>();
    // Without a native stage a width of 960 is assumed, so the section can be built all the same.
    double stageW = platform::NativeStage::exists() ? platform::NativeStage::instance().stageWidth() : 960;
    auto* band = panel->addChild(assets.createImage(BAND));
    band->setWidth((stageW + BAND_EXTRA_WIDTH) * BAND_WIDTH_FACTOR);
    band->setScaleY(s);
    auto* ribbon = panel->addChild(assets.createImage("pauseTitleBg"));
    ribbon->setScale(s);
    ribbon->setX(kw::BuiltInGraphics::centred(band->width(), ribbon->width()));
    // Raised by half its height, the ribbon straddles the band's top edge.
    ribbon->setY(-ribbon->height() / 2);
    if (const view::CachedTextField* style = captionStyle()) {
        auto copy = style->clone();
        if (auto text = copy->flattenCopy(title)) {
            text->setScale(s);
            text->setTouchable(false);
            auto* placed = panel->addChild(std::move(text));
            // Centred by its letters, not by its box.
            platform::Rectangle b = placed->getBounds(panel.get());
            // Moves the text by the distance between the two centres. With the ribbon's centre at
            // 200 and letters spanning 10 to 70, centre 40, the text shifts by 160 and its letters
            // span 170 to 230. Rounding down keeps it on whole units.
            placed->setX(std::floor(placed->x() + ribbon->x() + ribbon->width() / 2 - (b.x + b.width / 2)));
            placed->setY(std::floor(placed->y() + ribbon->y() + ribbon->height() / 2 - (b.y + b.height / 2)) -
                         TITLE_RAISE);
        }
    }
    auto* placed = panel->addChild(std::move(row));
    placed->setX(kw::BuiltInGraphics::centred(band->width(), placed->width()));
    placed->setY(kw::BuiltInGraphics::centred(band->height(), placed->height()));
    // Applied to the finished panel, so band, ribbon, title and buttons shrink or grow together.
    panel->setScale(PANEL_SCALE);
    return panel;
}

// Camera 1 belongs to the "Standard" button and 2 to "TV". The value is stored first, because
// refreshCamera reads it back from the session.
void OptionsPopup::chooseCamera(unsigned camera) {
    if (model::UserSession* u = user()) u->setCamera(camera);
    refreshCamera();
}

void OptionsPopup::chooseAudio(const std::string& audio) {
    if (model::UserSession* u = user()) u->setAudio(audio);
    // The choice acts on the running sound manager at once, if there is one, besides being stored
    // in the session.
    if (kw::SoundManager::exists()) {
        if (audio == "mute")
            kw::SoundManager::instance().MuteSound();
        else
            kw::SoundManager::instance().UnMuteSound();
    }
    refreshSound();
}

void OptionsPopup::chooseHand(const std::string& hand) {
    if (model::UserSession* u = user()) u->setHandControl(hand);
    refreshHand();
}

void OptionsPopup::refreshCamera() {
    model::UserSession* u = user();
    unsigned camera = u ? u->camera() : 0;
    // Any value other than 1 or 2, including the 0 used without a user, leaves both buttons as
    // they are.
    if (camera == 1) mark(_btnV, _btnH);
    if (camera == 2) mark(_btnH, _btnV);
    // Runs after the marks on opening as well as on each choice; a match without a camera yet is
    // skipped.
    if (GameScreen* g = game(); g && g->camera()) g->camera()->updateCamera();
}

void OptionsPopup::refreshSound() {
    model::UserSession* u = user();
    // Anything but "mute", even a missing user, counts as sound on. refreshHand treats "left" in
    // the same way, with right as its default.
    if (u && u->audio() == "mute")
        mark(_btnMute, _btnLoud);
    else
        mark(_btnLoud, _btnMute);
}

void OptionsPopup::refreshHand() {
    model::UserSession* u = user();
    if (u && u->handControl() == "left")
        mark(_btnHLeft, _btnHRight);
    else
        mark(_btnHRight, _btnHLeft);
    if (GameScreen* g = game(); g && g->controlGui()) g->controlGui()->updateHand();
}

// Back: a match gets a new pause menu once this popup has gone.
void OptionsPopup::backClickedHandler(platform::Event& event) {
    BasePopup::backClickedHandler(event);
    // A non-zero id means a pause menu is already due, so a second press of Back cannot open two.
    if (_hiddenForMenu) return;
    _hiddenForMenu = addEventListener(HIDDEN_EVENT, [this](platform::Event&) {
        // The listener removes itself and resets the id, so it serves for one closing only.
        removeEventListener(_hiddenForMenu);
        _hiddenForMenu = 0;
        if (GameScreen* g = game())
            Screen::create<PauseScreen>(g, true, _showRestart, _pauseTitle)->display(false);
    });
    // Called after the listener is in place, so the hidden event cannot be missed.
    hide();
}

void OptionsPopup::hide() {
    // A popup that is not on the root has nothing to hide, which also makes a repeated call
    // harmless.
    if (!onRoot()) return;
    // The listeners go before the base class hides the popup, so clicks during the closing change
    // no settings.
    for (auto [button, id] : _clicks) button->removeEventListener(id);
    _clicks.clear();
    BasePopup::hide();
    // Made anew at each opening: it goes with the frame.
    dispose();
}

void OptionsPopup::dispose() {
    if (isDisposed()) return;
    // Needed when dispose is called directly; after hide the list is already empty. It must come
    // before the base disposal, since the list holds raw pointers to the buttons.
    for (auto [button, id] : _clicks) button->removeEventListener(id);
    _clicks.clear();
    _btnV = _btnH = _btnLoud = _btnMute = _btnHLeft = _btnHRight = nullptr;
    BasePopup::dispose();
}

}  // namespace ui
