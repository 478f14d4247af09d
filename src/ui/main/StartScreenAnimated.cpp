/*
 * Builds the main menu as a container of seven buttons, slides it in and turns clicks into level
 * checks and changes of screen. registerAssets has to come first, as init finds the button styles
 * and art by their registered names. The play, team, multiplayer and tournament clicks end in go,
 * which gets the target's screen from MenuNavigation, displays it and makes this menu leave. From
 * then on _left drops clicks on the seven buttons and lets hideTimeout dispose the menu.
 */
#include "ui/main/StartScreenAnimated.h"

#include <algorithm>
#include <cmath>

#include "controller/ActionLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/RatingManager.h"
#include "controller/admin/AdminPanel.h"
#include "kw/System.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "mobile/rewards/MobileReward.h"
#include "model/Cache.h"
#include "model/TeamData.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/OptionsPopup.h"
#include "ui/TopMenuBar.h"
#include "ui/main/MenuButton.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
// Reference units of the 960 × 640 layout.
constexpr double REF_W = 960, REF_H = 640;
constexpr double LOGO_Y = 64, PLAY_Y = 384;
constexpr double LOGO_SCALE = 1.5;
constexpr double LOGO_NARROW = 290, LOGO_WIDE = 6200;  // the logo art's width tells how it was drawn
constexpr double LINE_GAP = 5;                         // between a button and its vertical line
constexpr double GAP_SHARE = 0.25;
constexpr double SETTINGS_TOP = 10;
constexpr uint32_t BLUE_TINT = 0x56E3F5;
constexpr double ADMIN_ALPHA = 0.75;
constexpr double BOTTOM_MARGIN = 8;  // units between the bottom buttons and the stage's bottom
constexpr double PULSE_DELAY_S = 5, PULSE_START_S = 1, PULSE_SCALE = 1.05;
constexpr double FADE_START_S = 0.05;
constexpr const char* SETTINGS_PLATE = "bgBtnSA";
constexpr const char* SETTINGS_BUTTON = "buttonSettingsSA";
constexpr const char* FIRST_USE_TEAM = "gold wings";
constexpr const char* SHARE_LINK = "https://www.tarvolo.example/";

// Null while there is no cache or no user in it, so callers test the result before use.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

void playSound(const char* id) {
    if (!kw::SoundManager::exists()) return;
    if (platform::Sound* s = view::SoundTable::audio(id)) kw::SoundManager::instance().PlaySound(s);
}

std::unique_ptr<platform::Image> image(const std::string& name) {
    return view::AssetsManager::instance().createImage(name);
}
}  // namespace

// The gate popup is made once and refilled by showGate, so unlike the popups of showMessage it
// outlives its hiding and goes in dispose.
StartScreenAnimated::StartScreenAnimated(bool fromStartup) : Screen(false, true), _fromStartup(fromStartup) {
    _tutoPopup = Screen::create<GenericPopup>(true);
}

StartScreenAnimated::~StartScreenAnimated() = default;

void StartScreenAnimated::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    assets.registerDisplayObject(platform::SymbolLibrary::create("ButtonMainBgSkin"), "buttonSkin");
    // Match scenes register these styles under the same name, so a set that is already there is
    // kept.
    if (!assets.isRegistered(SkinnedDisabledTextFields::NAME))
        assets.registerSkinnedObject(std::make_unique<SkinnedDisabledTextFields>(),
                                     SkinnedDisabledTextFields::NAME);
    assets.registerDisplayObject(platform::SymbolLibrary::create("Logo"), LOGO);
    assets.registerDisplayObject(platform::SymbolLibrary::create("WCTrophy"), TROPHY);
    for (const char* name : {SETTINGS_PLATE, SETTINGS_BUTTON})
        if (!assets.isRegistered(name))
            assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    TopMenuBar::registerAssets();
    GenericPopup::registerAssets();
    OptionsPopup::registerAssets();
}

// Without a profile the reached level counts as 1, so the gates and onPlay still have a number to
// compare.
int StartScreenAnimated::level() const {
    model::UserSession* user = profile();
    return user ? static_cast<int>(user->level()) : 1;
}

void StartScreenAnimated::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
    MenuNavigation::menuReady();
    model::UserSession* user = profile();
    // A profile that could not be read is never replaced without a word.
    if (_fromStartup && user && user->startedOver() && !_lossShown) {
        _lossShown = true;
        showMessage(kw::_("Saved game"), kw::_("Your saved game could not be read, so a new one has begun. "
                                               "The damaged files are kept in the game's data folder."));
    }
    if (!user || user->level() != 1) return;
    // A new player plays the first levels as the first-use team.
    TopMenuBar::instance();
    // This runs at every load of the menu while the level is 1, so the profile's team is
    // overwritten each time. If the team is not found, the profile is neither changed nor saved.
    if (const model::UserTeamData* team = model::TeamData::getTeam(FIRST_USE_TEAM)) {
        user->team()->updateTeam(*team, team->name());
        user->save();
    }
}

// The buttons have to exist before layOut measures them and before the listeners and the pulse
// take their pointers.
void StartScreenAnimated::init() {
    auto& native = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    TopMenuBar::instance();
    if (TopBar* bar = TopMenuBar::topBar()) bar->updateMoneyCounts();

    _container = addNew<platform::Sprite>();
    buildButtons();
    layOut();

    listen(_arcadeButton, [this] { onPlay(); });
    listen(_manageButton, [this] { onManage(); });
    listen(_multiButton, [this] { onMulti(); });
    listen(_worldCupButton, [this] {
        // A long hold has already done its work in trophyHeld, so the click from its release is
        // used up here and the next one opens the tournament.
        if (_trophyHeld) {
            _trophyHeld = false;
            return;
        }
        onWorldCup();
    });
    listenTrophyHold();
    listen(_rateButton, [this] { onRate(); });
    listen(_shareButton, [] {
        if (TopBar* bar = TopMenuBar::topBar()) bar->launchShare();
    });
    listen(_leaderboardButton, [] {
        if (TopBar* bar = TopMenuBar::topBar()) bar->launchAchievements();
    });

    // The developer panel exists from the first menu on; only its button needs the switch.
    controller::BasicCacheAdminPanel::setInstanceClass(controller::AdminPanel::factory());
    auto& panel = controller::BasicCacheAdminPanel::instance();
    // The panel is shared between menus, so its button is built once and a later menu just makes
    // it visible again below.
    if (controller::BasicCacheAdminPanel::showAdminPanel() && !panel.adminButton()) {
        auto button = kw::BuiltInGraphics::drawButton(kw::_("admin"));
        button->setScale(s);
        button->setAlpha(ADMIN_ALPHA);
        button->setY(std::trunc(native.stageHeight() - button->height()));
        panel.init(std::move(button));
        if (model::UserSession* user = profile()) panel.registerCache(user);
    }

    if (TopBar* bar = TopMenuBar::topBar()) {
        controller::ShareData data;
        data.message = controller::ShareData::Message{
            kw::_("Play Tarvolo 2015! \n Free download on mobile and tablet."),
            kw::_("Play Tarvolo 2015! \n Free download on mobile and tablet: \n "
                  "https://www.tarvolo.example/download")};
        data.title = "";
        data.link = SHARE_LINK;
        bar->prepareDataToSend = data;
    }

    _settings = addNew<platform::Sprite>();
    _settings->addChild(image(SETTINGS_PLATE));
    auto* gear = _settings->addChild(Button::createButton(SETTINGS_BUTTON, false));
    // Measured before setScale below, so the gear's offsets stay in the plate's own units.
    gear->setX((_settings->width() - gear->width()) / 2);
    gear->setY(SETTINGS_TOP);
    gear->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { onSettings(); });
    _settings->setScale(s);
    _settings->setPosition(0, 0);

    // Laid out but hidden until slideIn has moved it above the stage. The settings plate is
    // outside the container and does not slide.
    _container->setVisible(false);
    if (auto* button = panel.adminButton()) button->setVisible(true);
    later(SLIDE_DELAY_MS, [this] { slideIn(); });

    if (model::UserSession* user = profile()) user->resetWorldCupIfNeeded();

    // Kept in _tweenDic so that dispose can kill the pulse before the button goes.
    _tweenDic[_arcadeButton].push_back(
        Fx::bubblingObject(_arcadeButton, PULSE_DELAY_S, PULSE_START_S, true, PULSE_SCALE));
    if (model::UserSession* user = profile(); user && user->rated()) _rateButton->setVisible(false);

    controller::GameCenterManager::checkWelcome();
    if (model::UserSession* user = profile()) user->scheduleReminderNotif();
}

// In make, a null icon gives a caption button, a tint of 0 keeps the clip's colours, and
// menuStyles false leaves MenuButton to use the dark caption style. Captions are passed in
// untranslated, since make runs them through kw::_ itself.
void StartScreenAnimated::buildButtons() {
    auto* styles = view::AssetsManager::instance().getSkinnedObjectAs<SkinnedDisabledTextFields>(
        SkinnedDisabledTextFields::NAME);
    auto make = [&](const char* caption, const char* icon, double iconScale, double captionScale, double w,
                    double h, uint32_t tint, bool menuStyles) {
        return _container->addChild(std::make_unique<MenuButton>(
            BUTTON_CLIP, kw::_(caption), true, captionScale, icon ? image(icon) : nullptr, iconScale,
            menuStyles ? styles : nullptr, w, h, tint));
    };
    _arcadeButton = make(kw::N_("play"), "anim_play_icon", 0.5, 1, 250, 125, 0, true);
    _manageButton = make(kw::N_("my team"), "anim_manage_icon", 0.75, 1, 100, 100, 0, true);
    _multiButton = make(kw::N_("multi\nplayer"), nullptr, 1, 0.8, 150, 100, 0, false);
    _worldCupButton = make(kw::N_("tournament"), TROPHY, 0.75, 1, 100, 100, 0, true);
    _rateButton = make(kw::N_("rate"), nullptr, 1, 0.8, 150, 75, BLUE_TINT, false);
    _shareButton = make(kw::N_("share"), "anim_share_icon", 0.75, 1, 100, 100, BLUE_TINT, true);
    _leaderboardButton = make(kw::N_("leaderboard"), "anim_score_icon", 0.75, 1, 100, 100, BLUE_TINT, true);

    const int reached = level();
    auto gate = [reached](MenuButton* button, int gateLevel) {
        // A locked button stays clickable; its handler checks the same gate and explains it in a
        // popup. With a gate of 5, level 4 shows the line and level 5 does not.
        if (reached < gateLevel) button->setButtonSubMessage(kw::K_("unlock at lvl %1", gateLevel));
    };
    gate(_manageButton, TEAM_GATE);
    gate(_multiButton, TEAM_GATE);
    gate(_worldCupButton, TOURNAMENT_GATE);
}

// Places the buttons in reference units first, then moves the children to the origin and scales
// the container as a whole. The vertical position is left to slideIn.
void StartScreenAnimated::layOut() {
    auto& native = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    // Shrinks the logo on stages less than 640 high but never enlarges it: 480 gives 0.75, 800
    // gives 1.
    const double k = native.stageHeight() >= REF_H ? 1 : native.stageHeight() / REF_H;

    auto* logo = _container->addChild(image(LOGO));
    const double art = logo->width();
    logo->setScale(art < LOGO_NARROW ? LOGO_SCALE * k : LOGO_SCALE * k * art / LOGO_WIDE);
    logo->setPosition(std::trunc((REF_W - logo->width()) / 2), LOGO_Y);
    // Added last but moved to the back, so the buttons draw over it.
    _container->setChildIndex(logo, 0);

    auto centreX = [](platform::DisplayObject* o, double x) { o->setX(std::trunc(x - o->width() / 2)); };
    centreX(_arcadeButton, REF_W / 2);
    _arcadeButton->setY(PLAY_Y);

    // With play 250 wide and the other four 100 each, 960 - 650 leaves 310; a fifth is 62, and a
    // quarter of that makes g 15.5. The vertical lines then stand at 224.5 and 735.5, so
    // leaderboard spans 229.5 to 329.5 and stays clear of play, which starts at 355.
    const double g = (REF_W - _arcadeButton->width() - _manageButton->width() - _worldCupButton->width() -
                      _leaderboardButton->width() - _shareButton->width()) /
                     5 * GAP_SHARE;
    const double left = REF_W / 4 - g, right = REF_W * 3 / 4 + g;
    _shareButton->setX(left - LINE_GAP - _shareButton->width());
    _leaderboardButton->setX(left + LINE_GAP);
    _manageButton->setX(right - LINE_GAP - _manageButton->width());
    _worldCupButton->setX(right + LINE_GAP);
    const double playMiddle = _arcadeButton->y() + _arcadeButton->height() / 2;
    for (MenuButton* b : {_shareButton, _leaderboardButton, _manageButton, _worldCupButton})
        b->setY(std::trunc(playMiddle - b->height() / 2));
    centreX(_rateButton, left);
    centreX(_multiButton, REF_W / 2);
    // Buttons of different heights share a bottom edge at 632: rate, 75 high, starts at 557 and
    // multi player, 100 high, at 532.
    for (MenuButton* b : {_rateButton, _multiButton}) b->setY(REF_H - b->height() - BOTTOM_MARGIN);

    // The top-left bound is the origin.
    platform::Rectangle bounds = _container->getBounds(_container);
    // The bounds are taken once before the loop, since moving a child changes them. Afterwards the
    // container's position is that of its visible content, which the centring below and slideIn's
    // target rely on.
    for (const auto& child : _container->children()) {
        child->setX(child->x() - bounds.x);
        child->setY(child->y() - bounds.y);
    }
    _container->setScale(s);
    _container->setX(std::trunc((native.stageWidth() - _container->width()) / 2));
}

// The click comes from the inner Button, not the MenuButton around it. Once the menu is leaving or
// disposed the action is skipped, so a second tap during the hide cannot open another screen.
void StartScreenAnimated::listen(MenuButton* button, std::function<void()> action) {
    button->button()->addEventListener(Button::EVENT_CLICK,
                                       [this, action = std::move(action)](platform::Event&) {
                                           if (!_left && !isDisposed()) action();
                                       });
}

// Starts a full content height above the stage and eases down, so layOut must have run. At scale
// 1, with a stage 640 high and content 568 high, it comes to rest at 640 - 568 - 8 = 64.
void StartScreenAnimated::slideIn() {
    auto& native = platform::NativeStage::instance();
    _container->setVisible(true);
    _container->setY(-_container->height());
    // The whole menu shows: rate and multi player stand on the stage's bottom, not past it.
    const double to =
        native.stageHeight() - _container->height() - BOTTOM_MARGIN * view::AssetsManager::scale;
    platform::Tweener::to(_container, SLIDE_S, {{"y", to}, {"alpha", 1}}, {.ease = platform::Ease::ExpoOut});
}

// Returns whether a screen was opened. A target without a maker and a maker that returns null end
// alike: a message appears, and the menu stays usable because _left is untouched.
bool StartScreenAnimated::go(MenuNavigation::Target target) {
    Screen* screen = MenuNavigation::make(target, level());
    if (!screen) {
        showMessage(kw::_("Locked"), kw::_("This mode is not available yet."));
        return false;
    }
    // The new screen is displayed before the menu starts to hide.
    screen->display();
    leave();
    return true;
}

// Takes effect once. _left has to be set before hide, because hideTimeout reads it to decide
// whether to dispose; a hide by another path keeps the menu alive.
void StartScreenAnimated::leave() {
    if (_left) return;
    _left = true;
    _event = QUIT_CLICKED;
    hide();
    dispatchEventWith(_event);
}

void StartScreenAnimated::hideTimeout() {
    Screen::hideTimeout();
    // Nobody shows the menu again: it goes with its popups and effects.
    if (_left) dispose();
}

void StartScreenAnimated::showGate(int gateLevel) {
    _tutoPopup->prepare(kw::_("Locked"), kw::K_("you have to be level %1 to unlock this mode", gateLevel),
                        {kw::_("Ok")}, {GenericPopup::call([popup = _tutoPopup] { popup->hide(); })});
    _tutoPopup->display(false);
}

// Every call makes a new popup that disposes itself once hidden, so the returned pointer should
// not be kept beyond that. _popup holds just a weak handle to it.
GenericPopup* StartScreenAnimated::showMessage(const std::string& title, const std::string& text) {
    auto* popup = Screen::create<GenericPopup>(true);
    popup->prepare(title, text, {kw::_("Ok")}, {GenericPopup::call([popup] { popup->hide(); })});
    popup->addEventListener(Screen::HIDDEN_EVENT, [popup](platform::Event&) { popup->dispose(); });
    _popup = popup->handle();
    popup->display(false);
    return popup;
}

// Gives the popup last opened by showMessage or showProgression, or null once it is gone, disposed
// or off the root. Locking the handle first avoids touching a deleted popup. Gate popups are not
// recorded here.
GenericPopup* StartScreenAnimated::lastPopup() const {
    auto alive = _popup.lock();
    if (!alive) return nullptr;
    auto* popup = dynamic_cast<GenericPopup*>(*alive);
    return popup && !popup->isDisposed() && popup->onRoot() ? popup : nullptr;
}

void StartScreenAnimated::onPlay() {
    if (controller::BasicCacheAdminPanel::showAdminPanel())
        if (model::UserSession* user = profile()) user->setLevelStatsCheats();
    // Up to and including TUTORIAL_LAST, play goes straight to the tutorial; above it the player
    // first picks the world selector or the story match.
    if (level() <= TUTORIAL_LAST)
        go(MenuNavigation::Target::Tutorial);
    else
        showProgression();
}

void StartScreenAnimated::showProgression() {
    auto* popup = Screen::create<GenericPopup>(false, false, 1.5);
    std::weak_ptr<Screen*> life = popup->handle();
    // The delayed hide runs on the stage's timers and may fire after this menu is disposed, so it
    // captures the popup's weak handle and not the menu. The popup also closes when go finds no
    // screen, which leaves go's message.
    auto choose = [this, life](MenuNavigation::Target target) {
        go(target);
        // The popup goes a moment later, once the choice has been taken.
        platform::NativeStage::instance().timers().setTimeout(POPUP_HIDE_MS, [life] {
            if (auto alive = life.lock(); alive && !(*alive)->isDisposed()) (*alive)->hide();
        });
    };
    popup->prepare(kw::_("Progression"), kw::_("Do you want to keep on your last progression ?"),
                   {kw::_("Worlds selector"), kw::_("Play")},
                   {GenericPopup::call([choose] { choose(MenuNavigation::Target::WorldSelector); }),
                    GenericPopup::call([choose] { choose(MenuNavigation::Target::StoryMatch); })},
                   80, true, {GenericPopup::BLUE_BTN, GenericPopup::GREEN_BTN},
                   {"ButtonSelect", "ButtonSelect"});
    popup->addEventListener(Screen::HIDDEN_EVENT, [popup](platform::Event&) { popup->dispose(); });
    _popup = life;
    popup->display(false);
}

void StartScreenAnimated::onManage() {
    if (level() < TEAM_GATE) return showGate(TEAM_GATE);
    go(MenuNavigation::Target::TeamManagement);
}

void StartScreenAnimated::onMulti() {
    if (level() < TEAM_GATE) return showGate(TEAM_GATE);
    go(MenuNavigation::Target::Multiplayer);
}

// A selected team of -1 means none is chosen yet and leads to the team choice; other values, 0
// included, open the bracket.
void StartScreenAnimated::onWorldCup() {
    if (level() < TOURNAMENT_GATE) return showGate(TOURNAMENT_GATE);
    model::UserSession* user = profile();
    bool chosen = user && user->worldCupSelectedTeam() != -1;
    go(chosen ? MenuNavigation::Target::CupTournament : MenuNavigation::Target::CupTeamChoice);
}

// Times a hold next to the button's ordinary click. A touch that ends before TROPHY_HOLD_MS clears
// the timer and stays a click; if the timer fires first, trophyHeld runs and init's listener
// swallows the click that follows.
void StartScreenAnimated::listenTrophyHold() {
    Button* button = _worldCupButton ? _worldCupButton->button() : nullptr;
    if (!button) return;
    button->addEventListener(platform::TouchEvent::TOUCH, [this, button](platform::Event& e) {
        auto* touches = platform::TouchEvent::from(e);
        const platform::Touch* t = touches ? touches->getTouch(button) : nullptr;
        if (!t) return;
        if (t->phase == platform::TouchPhase::Began) {
            stopTrophyTimer();
            // Forgets an earlier hold whose release brought no click, which would otherwise
            // swallow this tap.
            _trophyHeld = false;
            _trophyTimer = platform::NativeStage::instance().timers().setTimeout(TROPHY_HOLD_MS, [this] {
                _trophyTimer = 0;
                trophyHeld();
            });
        } else if (t->phase == platform::TouchPhase::Ended) {
            stopTrophyTimer();
        }
    });
}

// An id of 0 stands for no timer, so repeated calls are harmless. The stage is tested first
// because it may already be gone when dispose calls this.
void StartScreenAnimated::stopTrophyTimer() {
    if (_trophyTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_trophyTimer);
    _trophyTimer = 0;
}

// Flips the profile's setting and picks the message from the new value. _trophyHeld is set after
// the checks, so without a profile the release still counts as a normal click.
void StartScreenAnimated::trophyHeld() {
    model::UserSession* user = profile();
    if (_left || isDisposed() || !user) return;
    _trophyHeld = true;
    user->setUseFakePlayerName(!user->useFakePlayerName());
    showMessage(kw::_(NAMES_TITLE), kw::_(user->useFakePlayerName() ? NAMES_FAKE : NAMES_REAL));
}

void StartScreenAnimated::onRate() {
    if (!kw::System::isMobile()) {
        showMessage(kw::_("Locked"), kw::_("Service is unavailable."));
        return;
    }
    controller::RatingManager* rating = controller::RatingManager::instance();
    if (rating) rating->gotoApplicationPage();
    model::UserSession* user = profile();
    // A profile that is already rated gets the application page again, but no second reward, event
    // or fade.
    if (!user || user->rated()) return;
    if (rating) rating->noMoreRating();
    user->doReward(mobile::MobileReward(mobile::MobileReward::TYPE_GP, RATE_REWARD_GP));
    if (controller::ActionLogger::exists()) controller::ActionLogger::instance().logEvent(RATED_EVENT);
    MenuButton* button = _rateButton;
    // Running effects on the button are killed first, so that none works against the fade.
    for (const auto& handle : _tweenDic[button]) Fx::killFx(handle);
    _tweenDic[button].clear();
    _tweenDic[button].push_back(Fx::fadeObject(button, 0, FADE_START_S, Fx::FADE_OUT));
    later(static_cast<int64_t>(RATE_HIDE_S * 1000), [button] { button->setVisible(false); });
}

// Options open over the menu, so this does not use go, which would make the menu leave.
void StartScreenAnimated::onSettings() {
    playSound("ButtonHit");
    Screen* options = MenuNavigation::make(MenuNavigation::Target::Options, level());
    if (!options) {
        showMessage(kw::_("Locked"), kw::_("This mode is not available yet."));
        return;
    }
    options->display(false);
}

// Repeated calls return at once. The timer, effects and tweens refer to this menu or its buttons,
// so they stop before Screen::dispose. The buttons belong to the display tree and are just
// forgotten here, while the gate popup is disposed explicitly.
void StartScreenAnimated::dispose() {
    if (isDisposed()) return;
    stopTrophyTimer();
    Fx::killFx(_tweenDic);
    _tweenDic.clear();
    if (_container) platform::Tweener::killTweensOf(_container);
    _arcadeButton = _manageButton = _multiButton = _worldCupButton = nullptr;
    _rateButton = _shareButton = _leaderboardButton = nullptr;
    _container = nullptr;
    _settings = nullptr;
    if (_tutoPopup) _tutoPopup->dispose();
    _tutoPopup = nullptr;
    Screen::dispose();
}

}  // namespace ui
