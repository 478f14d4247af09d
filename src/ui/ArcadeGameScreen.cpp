/*
 * Runs a story match on top of GameScreen: init sets up the boosters and the sprint gauge, the
 * frame handler drives them during play, and the end of the match feeds the profile, the results
 * and the tips. Buttons, popups and timers call back into the same object, so pending ones are
 * cancelled or guarded when the screen goes. Most overrides wrap the base method, and whether
 * their own steps come before or after the base call matters. Boosters live on the pitch and are
 * always released before it. A match not won can branch into a paid extra period that rebuilds
 * both sides and goes through initGame again.
 */
#include "ui/ArcadeGameScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controller/ActionLogger.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/IPhaseMachine.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "gameplay/WiredTeam.h"
#include "gameplay/fx/BumpDecorator.h"
#include "gameplay/fx/SparkEngine.h"
#include "gameplay/log/Recorder.h"
#include "gameplay/token/BoosterController.h"
#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/World.h"
#include "model/WorldData.h"
#include "physic/collision/CollisionChecker.h"
#include "platform/core/Timers.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/AdvancedControlPanel.h"
#include "ui/ArcadeScreen.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/ThirdHalfPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/MatchArt.h"
#include "view/match/StaminaBar.h"

namespace ui {

namespace {
constexpr double AUTO_SCALE = 0.6;        // of the UI scale
constexpr double AUTO_LABEL_SCALE = 0.8;  // of the UI scale
constexpr double AUTO_LABEL_ROOM = 1.3;   // the caption's box, of the toggle's width
constexpr double AUTO_GAP = 10;           // px of the UI scale right of the help button
constexpr double GAUGE_LENGTH = 0.7;      // of the stage height
constexpr double GAUGE_THICKNESS = 2;
constexpr double ARROW_SCALE = 0.5;
constexpr int HELP_POPUP_HEIGHT = 120;
constexpr int PRICE_DIALOG_HEIGHT = 120;
constexpr double CASH_ICON_SCALE = 2;
constexpr double CASH_ICON_MARGIN = 10;  // units from the price button's right edge
constexpr double WALLET_OFFSET = 20;     // px in from the stage's top right
// The popup texts stay in their source form here and pass through kw::_ when a popup is prepared.
constexpr const char* EXTRA_TITLE = kw::N_("+ extra time");
constexpr const char* EXTRA_TEXT = kw::N_("1:30 min to help you defeat your opponents");
constexpr const char* DONE_TITLE = kw::N_("Well done");
constexpr const char* DONE_TEXT = kw::N_("You have 1:30 more minutes, let's play");
constexpr const char* DONE_OK = kw::N_("OK");
constexpr const char* THIRD_HALF_BOUGHT = "third_half_bought";

// Null when there is no cache, so each caller tests the result before it reads or changes the
// profile.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
double stageW() {
    return platform::NativeStage::instance().stageWidth();
}
double stageH() {
    return platform::NativeStage::instance().stageHeight();
}
// Null when the skin has no "textFields" object; addHelper then leaves the toggle without a
// caption. The caller clones the style before changing its width, so the shared field keeps its
// own.
view::CachedTextField* buttonStyle() {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    return fields ? fields->_buttontf : nullptr;
}
}  // namespace

// The player records are kept here only to be handed on: nextMatch and the hard mission launcher
// pass copies of them to the next match's screen.
ArcadeGameScreen::ArcadeGameScreen(int level, bool leveledUp, bool, PlayerRecords loadedPDatas,
                                   bool useSpecialRules)
    : GameScreen(level, false, nullptr, nullptr, nullptr, true, -1, true, false, false, false,
                 useSpecialRules),
      _leveledUp(leveledUp),
      _useSpecialRules(useSpecialRules),
      _loadedPDatas(std::move(loadedPDatas)) {}

// The results timer's callback holds this pointer, so a pending one must be cleared before the
// object goes. After a normal dispose the id is already 0 and the boosters are gone, and both
// steps do nothing.
ArcadeGameScreen::~ArcadeGameScreen() {
    if (_resultsTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_resultsTimer);
    disposeBoosters();
}

bool ArcadeGameScreen::showMyTeamInEndScreen() const {
    return !_session || _session->winner() != playerSide();
}

// A level-up is enough on its own, even without a session. Otherwise the user's side must be the
// winner and the score must not be level, which is why isDraw is asked as well as winner.
bool ArcadeGameScreen::showContinueButton() const {
    return _leveledUp || (_session && _session->winner() == playerSide() && !_session->isDraw());
}

void ArcadeGameScreen::createTeams() {
    GameScreen::createTeams();
    // The cast gives null for any other kind of team, which then keeps its own tap handling.
    if (auto* wired = dynamic_cast<gameplay::WiredTeam*>(_downT.get())) wired->resolveTap = true;
}

// The gauge is made before the controller gets its boosters, because the stamina booster carries a
// pointer to it as its context. The listener is in place before the first booster is added.
void ArcadeGameScreen::init() {
    GameScreen::init();
    _ownedStamina = std::make_unique<view::StaminaBar>();
    staminaBarView = _ownedStamina.get();
    _boosterController = std::make_unique<gameplay::BoosterController>(*_ground);
    _applyListener = _boosterController->addEventListener(gameplay::BoosterController::BOOSTER_APPLY,
                                                          [this](platform::Event& e) { onFieldBooster(e); });
    if (hasBoosters()) {
        // Only the two standard tokens depend on the level: at level 2 neither is added, yet a
        // special rule's boosters still go in below.
        if (_level >= TOKENS_FROM_LEVEL) {
            model::BoosterInfo coin(gameplay::BoosterController::TYPE_BOOSTER_COIN, "CoinBooster");
            coin.asset = gameplay::BoosterController::ASSET_BOOSTER_COIN;
            model::BoosterInfo stamina(gameplay::BoosterController::TYPE_BOOSTER_STAMINA, "StaminaBooster");
            stamina.asset = gameplay::BoosterController::ASSET_BOOSTER_STAMINA;
            stamina.context = staminaBarView;
            _boosterController->add(coin);
            _boosterController->add(stamina);
        }
        setAdditionnalBoosters(*_boosterController);
    }
    _boosterController->team = _downT.get();
    // Without a spark controller the gauge never joins the screen: it stays in _ownedStamina and
    // is still updated. Later code tests its parent to tell the two cases apart.
    if (_boosterController->sparkController()) {
        if (_controlGui && _controlGui->moveStick()) _controlGui->moveStick()->setOverflow(true);
        if (gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr)
            rec->registerItem(staminaBarView);
        const double W = stageW(), H = stageH();
        // Measured before scaling and turning, while the bar's length still runs along x. With a
        // stage 1000 high and a bar 350 long the factor is 1000 * 0.7 / 350 = 2; a bar of zero
        // width keeps scale 1, which avoids a division by zero.
        double built = staminaBarView->width();
        staminaBarView->setScale(built > 0 ? H * GAUGE_LENGTH / built : 1, GAUGE_THICKNESS);
        staminaBarView->setRotation(-std::numbers::pi / 2);
        staminaBarView->moveItem();
        // Measured again because the quarter turn swaps the sides. With a turned width of 40 on a
        // 1000 by 600 stage, the position is x = 1000 - 30 = 970 and y = 600 - 20 = 580.
        double turned = staminaBarView->width();
        staminaBarView->setPosition(W - 0.75 * turned, H - 0.5 * turned);
        // Like the score panel, the gauge waits for the pre-match screen to go.
        staminaBarView->setVisible(false);
        // Ownership passes to the display list and _ownedStamina becomes empty, while
        // staminaBarView goes on pointing to the same object.
        addChild(std::move(_ownedStamina));
    }
    addHelper();
}

const model::Mission* ArcadeGameScreen::ruleMission() const {
    return model::GameData::getMission(_level, true);
}

// Adds the boosters listed in the mission's special rule. A match without special rules, a mission
// without a rule, or a rule whose "boosters" is missing or not an array adds nothing, and an entry
// that cannot be turned into a booster is skipped alone.
void ArcadeGameScreen::setAdditionnalBoosters(gameplay::BoosterController& controller) {
    if (!_useSpecialRules) return;
    const model::Mission* mission = ruleMission();
    if (!mission || !mission->specialRule()) return;
    const nlohmann::json& rule = *mission->specialRule();
    if (!rule.contains("boosters") || !rule["boosters"].is_array()) return;
    for (const auto& entry : rule["boosters"]) {
        auto info = model::BoosterInfo::fromObject(entry);
        if (!info) continue;
        // Freeze acts on the opponents' team and stamina on the gauge; data from the rule cannot
        // name these live objects, so they are filled in before the controller gets the entry.
        if (info->type == gameplay::BoosterController::TYPE_BOOSTER_FREEZE) info->context = _upT.get();
        if (info->type == gameplay::BoosterController::TYPE_BOOSTER_STAMINA) info->context = staminaBarView;
        controller.add(*info);
    }
}

// Bouncing walls have no token: the bumpers go round the pitch for the rest of the match.
void ArcadeGameScreen::onFieldBooster(platform::Event& event) {
    const auto* info = event.dataAs<model::BoosterInfo>();
    if (!info || info->type != gameplay::BoosterController::TYPE_BOOSTER_BOUNCING_WALLS || !_ground) return;
    // The pitch takes ownership of the decorator, and the raw pointer is used only to insert it.
    auto* bumpers = _ground->keep(std::make_unique<gameplay::BumpDecorator>(240, 140));
    bumpers->insertInto(*_ground);
    _ground->body().WALL_BOUNCE = WALL_BOUNCE_BUMPERS;
}

void ArcadeGameScreen::startScreenHidden() {
    GameScreen::startScreenHidden();
    if (staminaBarView && staminaBarView->parent() == this) staminaBarView->setVisible(true);
    if (!_chosenBooster || !_boosterController) return;
    // A copy is changed, so the stored choice never holds a pointer to this match's team. The
    // opponents' team is the context for freeze, as it is for the rule's boosters.
    model::BoosterInfo info = *_chosenBooster;
    if (info.type == gameplay::BoosterController::TYPE_BOOSTER_FREEZE) info.context = _upT.get();
    _boosterController->add(info);
}

// Builds the help button and, beside it, the auto toggle with its caption. Levels 3 and 10 are
// both included, and a match under special rules gets neither the button nor the toggle made here.
void ArcadeGameScreen::addHelper() {
    if (_level < HELPER_FROM || _level > HELPER_TO || _useSpecialRules) return;
    const double s = view::AssetsManager::scale;
    _helpButton = addChild(setHelper());
    _helpButton->setPosition(HELP_OFFSET * s, HELP_OFFSET * s);
    // Taken before the pulse moves the button's origin to its centre.
    const platform::Rectangle help = _helpButton->getBounds(this);
    // Stored under the button in _tweenDic, so that pausing, resuming and disposing reach the
    // pulse through that one table.
    _tweenDic[_helpButton].push_back(
        Fx::bubblingObject(_helpButton, HELP_PULSE_EVERY, HELP_PULSE_AFTER, true, _helpButton->scaleX() + 3));
    if (!showAutoButton() || _autoOffBtn) return;
    const double a = AUTO_SCALE * s;
    _autoOffBtn = createAutoButton("autoOff", a);
    _autoOnBtn = createAutoButton("autoOn", a);
    _autoOnBtn->setVisible(false);
    const double left = help.right() + AUTO_GAP * s;
    // By the faces' drawn edges, which lie inside their images' frames.
    for (platform::Image* img : {_autoOffBtn, _autoOnBtn}) {
        const platform::Rectangle face = img->getBounds(this);
        // Shifts each image by the distance between its drawn edge and the wanted edge. With left
        // = 130, an image at x = 0 whose face starts at 12 moves to 118, which puts the face at
        // 130. Vertically the face is centred on the help button and then lowered by 5 units of
        // the UI scale.
        img->setPosition(img->x() + left - face.x,
                         img->y() + help.y + (help.height - face.height) / 2 + 5 * s - face.y);
    }
    if (view::CachedTextField* style = buttonStyle()) {
        auto copy = style->clone();
        // A little wider than the toggle: as wide as the toggle, a two-word caption came out some
        // 8 px tall in Spanish. It stands above the help button's top, clear of it.
        copy->setWidth(_autoOffBtn->width() / a * AUTO_LABEL_ROOM);
        if (auto label = copy->flattenCopy(kw::_("Auto play"))) {
            label->setScale(AUTO_LABEL_SCALE * s);
            label->setTouchable(false);
            const platform::Rectangle face = _autoOffBtn->getBounds(this);
            // Centres the caption on the drawn face. A caption wider than the face sticks out
            // equally on both sides: 150 over a face of 120 at x = 130 starts at 115.
            label->setX(face.x + (face.width - label->width()) / 2);
            label->setY(6 * s);
            _autoLabel = addChild(std::move(label));
        }
    }
}

// The image sits in a wrapper sprite, which carries the scale, the name and the touch listener.
// The caller places it and takes ownership.
std::unique_ptr<platform::Sprite> ArcadeGameScreen::setHelper() {
    auto button = std::make_unique<platform::Sprite>();
    auto image = view::AssetsManager::instance().createImage("helpButton");
    // The art is drawn round its centre; the button is placed, and pulses, by its top-left corner.
    image->setPivotX(0);
    image->setPivotY(0);
    button->addChild(std::move(image));
    button->setName("helpButton");
    button->setScale(HELP_SCALE * view::AssetsManager::scale);
    button->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onHelpTouched(e); });
    return button;
}

// The help pauses the match as the pause menu does.
void ArcadeGameScreen::onHelpTouched(platform::Event& event) {
    auto* t = platform::TouchEvent::from(event);
    // Only a finished touch on the button counts, so the press and any movement before it are
    // ignored.
    if (!t || !_helpButton || !t->getTouch(_helpButton, platform::TouchPhase::Ended)) return;
    event.stopPropagation();
    if (_gameState & PAUSED) return;
    // In the suspended state the session and the statistics are not paused here a second time.
    if (!(_gameState & SUSPENDED)) {
        _session->pause();
        _stats->pause();
    }
    // Every flag except SUSPENDED is dropped: a playing match becomes PAUSED alone, a suspended
    // one PAUSED and SUSPENDED. Keeping that bit preserves the fact that the match was already
    // suspended before the help opened.
    _gameState = PAUSED | (_gameState & SUSPENDED);
    pause();
    Fx::pauseFx(_tweenDic);
    auto* help = Screen::create<AdvancedControlPanel>(this);
    // A weak handle is kept because the panel can be closed and disposed without telling this
    // screen; helpPanel checks it before use.
    _helpPanel = help->handle();
    help->display(false);
}

AdvancedControlPanel* ArcadeGameScreen::helpPanel() const {
    // An expired handle, a disposed panel and one no longer on the root all give null. The cast is
    // valid because onHelpTouched, which creates an AdvancedControlPanel, is where the handle is
    // set.
    auto life = _helpPanel.lock();
    if (!life || (*life)->isDisposed() || !(*life)->onRoot()) return nullptr;
    return static_cast<AdvancedControlPanel*>(*life);
}

Screen* ArcadeGameScreen::displayPauseMenu(bool showInterface) {
    Screen* menu = GameScreen::displayPauseMenu(showInterface);
    // No menu from the base means that nothing opened, so the effects go on running.
    if (menu) Fx::pauseFx(_tweenDic);
    return menu;
}

void ArcadeGameScreen::resumeGame() {
    // A call while the match is not paused is ignored, so neither the base nor the effects are
    // resumed twice.
    if (!(_gameState & PAUSED)) return;
    GameScreen::resumeGame();
    Fx::resumeFx(_tweenDic);
}

void ArcadeGameScreen::kickedOffHandler() {
    GameScreen::kickedOffHandler();
    if (_boosterController) _boosterController->engage();
}

// Boosters and recording are cleared before the base starts play. The extra period also comes
// through here, so nothing from the earlier play carries over into it.
void ArcadeGameScreen::initGame() {
    if (_boosterController) _boosterController->reset();
    if (gameplay::Recorder* rec = _ground && _ground->map() ? _ground->map()->recorder() : nullptr)
        rec->skip();
    GameScreen::initGame();
}

void ArcadeGameScreen::enterFrameHandler() {
    GameScreen::enterFrameHandler();
    // Boosters need a pitch and a match that is playing and not paused; the base handler above has
    // run in any case.
    if (!_ground || !_downT || !_boosterController || !(_gameState & PLAYING) || (_gameState & PAUSED))
        return;
    gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr;
    // While the recorder is running, the tokens, the gauge and the sparks stand still.
    if (rec && rec->running()) return;
    gameplay::Player* user = _downT->userPl();
    gameplay::FieldPlayer* fp = user ? user->asFieldPlayer() : nullptr;
    _boosterController->onFrame();
    updateStamina();
    // The hit test gets the controlled player whatever the role, possibly null, while the sparks
    // get only what asFieldPlayer returns.
    _boosterController->hitTest(user);
    if (gameplay::SparkEngine* sparks = _boosterController->sparkController()) sparks->update(fp);
}

void ArcadeGameScreen::updateStamina() {
    if (!staminaBarView || !_downT) return;
    gameplay::Player* user = _downT->userPl();
    // The gauge is updated first, because the stick below reads the ratio this call leaves behind.
    // With no controlled player it is updated with null.
    staminaBarView->update(user ? user->asFieldPlayer() : nullptr, nullptr, true);
    if (_controlGui && _controlGui->moveStick()) _controlGui->moveStick()->forceBack(staminaBarView->ratio);
}

void ArcadeGameScreen::replayEnded() {
    if (_boosterController) _boosterController->reset();
    if (gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr) rec->skip();
    if (_session) _session->clear();
    // Called by hand because the frame handler refreshes the gauge only during active play.
    updateStamina();
}

void ArcadeGameScreen::endGame() {
    GameScreen::endGame();
    if (_boosterController) _boosterController->reset();
    if (_session) _session->clear();
    updateStamina();
}

// --- the third half ---

void ArcadeGameScreen::handleNotWin() {
    if (!_ground) return;
    // The offer is created once and prepared again for each use, so its buttons always get fresh
    // callbacks.
    if (!_thirdHalfPopup) _thirdHalfPopup = Screen::create<ThirdHalfPopup>(false);
    _thirdHalfPopup->prepare(
        myTeam(), [this] { playOnClicked(); }, [this] { endGameClicked(); });
    // The score stays readable beside the offer's title.
    if (_scorePanel && _scorePanel->visible()) _thirdHalfPopup->setKeepClear(_scorePanel->getBounds(nullptr));
    _thirdHalfPopup->display(false);
}

// Opens the price dialog, whose single button shows the price, 10, and runs buyThirdHalf. The cash
// icon and the wallet box are extras: each is left out when its art is not registered.
void ArcadeGameScreen::playOnClicked() {
    if (!_priceDialog) _priceDialog = Screen::create<GenericPopup>(false, true, 1);
    _priceDialog->prepare(kw::_(EXTRA_TITLE), kw::_(EXTRA_TEXT), {std::to_string(PP_PRICE)},
                          {GenericPopup::call([this] { buyThirdHalf(); })}, PRICE_DIALOG_HEIGHT, true);
    _priceDialog->display(false);
    auto& assets = view::AssetsManager::instance();
    if (!_priceDialog->buttons().empty() && assets.isRegistered("cash")) {
        Button* price = _priceDialog->buttons().front();
        auto icon = assets.createImage("cash");
        icon->setTouchable(false);
        // The button's width and height include its scale, while its children are placed in
        // unscaled units, so sizes are divided by k. A scale of 0 is replaced by 1 to keep the
        // division valid.
        const double k = price->scaleX() != 0 ? price->scaleX() : 1;
        // The note stays clear of the price: at most half the button's height.
        const double fit = 0.5 * price->height() / k / std::max(1.0, icon->height());
        icon->setScale(std::min(CASH_ICON_SCALE, fit));
        // Uses the icon's size after scaling, so the scale has to be set first. A 300 px button at
        // k = 2 with an icon 30 wide gives x = 150 - 10 - 30 = 110.
        icon->setPosition(price->width() / k - CASH_ICON_MARGIN - icon->width(),
                          (price->height() / k - icon->height()) / 2);
        price->addChild(std::move(icon));
    }
    if (_priceDialog->container() && assets.isRegistered(BaseUserInfoPanel::NAME)) {
        auto wallet = std::make_unique<BaseUserInfoPanel>();
        wallet->init();
        platform::Sprite* box = _priceDialog->addChild(std::move(wallet));
        box->setPosition(stageW() - box->width() - WALLET_OFFSET, WALLET_OFFSET);
        // The box stays clear of the dialog's close button, the way out for a player short of cash.
        // The button and the panel still drop in: only the button's column is known now, and both
        // stand at the top of the stage.
        if (Button* close = _priceDialog->backButton()) {
            const double left = close->x(), right = close->x() + close->width();
            // Two spans overlap when each starts before the other ends. On a stage 1000 wide a 200
            // px box stands at 780 to 980; a close button at 900 to 950 overlaps it, so the box
            // moves to 900 - 200 - 20 = 680. The limit of 0 keeps it from leaving the stage on the
            // left.
            if (box->x() < right && box->x() + box->width() > left)
                box->setX(std::max(0.0, left - box->width() - WALLET_OFFSET));
            // Raised above the wallet, which was added later and would otherwise be drawn over the
            // button and take its touches.
            _priceDialog->setChildIndex(close, _priceDialog->numChildren() - 1);
        }
    }
}

bool ArcadeGameScreen::buyThirdHalf() {
    model::UserSession* user = profile();
    // A balance of 9 is refused, while exactly 10 is enough and leaves 0. On refusal the price
    // dialog stays open, because nothing is hidden until the price has been taken.
    if (!user || user->pp() < PP_PRICE) return false;
    user->incrementPp(-PP_PRICE);
    if (controller::ActionLogger::exists())
        controller::ActionLogger::instance().logEvent(THIRD_HALF_BOUGHT, nlohmann::json::object());
    if (_thirdHalfPopup) _thirdHalfPopup->hide();
    if (_priceDialog) _priceDialog->hide();
    if (!_thirdHalfMessage) _thirdHalfMessage = Screen::create<GenericPopup>(false);
    // The extra period starts from this message's button, not from the purchase itself.
    _thirdHalfMessage->prepare(kw::_(DONE_TITLE), kw::_(DONE_TEXT), {kw::_(DONE_OK)},
                               {GenericPopup::call([this] { startThirdHalf(); })});
    _thirdHalfMessage->display(false);
    return true;
}

// Play runs on from the old end with the score kept: fresh records, fresh sides and phase
// machines, and a kick-off; there is no half time in the extra period.
void ArcadeGameScreen::startThirdHalf() {
    if (_thirdHalfMessage) _thirdHalfMessage->hide();
    if (!_ground || !_session || !_upT || !_downT) return;
    _injuryTime = false;
    _session->addHalfTime();
    // The map and the collision checker are emptied before new players are made, so that those of
    // the old sides do not stay in them. The ball is kept for the extra period and is therefore
    // added again by hand.
    if (gameplay::ITileMap* map = _ground->map()) map->clear();
    _collisionChecker->clear();
    _collisionChecker->addObject(_ball.get());

    _stats->clearTeams();
    if (model::UserSession* user = profile(); user && user->team()) {
        // Takes a fresh copy of the profile's team, so changes made since kick-off count.
        // _ownedMyTeam owns it, and _myTeam must be pointed at it at once because the assignment
        // frees the copy held before. Without a profile team the current one stays.
        _ownedMyTeam = user->team()->clone();
        _myTeam = _ownedMyTeam.get();
    }
    // Registered after the team has been replaced, so the ids are those of the players who will
    // take the field. The new handles are given to the players below, once initPlayers has made
    // them.
    _statsHome = _stats->registerTeam(_myTeam->playerIds(), playersCount());
    _statsAway = _stats->registerTeam(_otherTeam->playerIds(), playersCount());
    const int n = playersCount();
    _downT->initPlayers(gameplay::Team::DOWN_FIELD, fieldRecords(*_myTeam, n), "player",
                        keeperRecord(*_myTeam));
    _upT->initPlayers(gameplay::Team::UP_FIELD, fieldRecords(*_otherTeam, n), "other_player",
                      keeperRecord(*_otherTeam));
    for (gameplay::Player* p : _downT->allPlayers()) p->statsTeam = _statsHome;
    for (gameplay::Player* p : _upT->allPlayers()) p->statsTeam = _statsAway;
    _boosterController->team = _downT.get();
    listenGameTimeout();

    if (gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr) {
        // The recorder's list still names the old players, so it is rebuilt: the ball, both
        // keepers, the field players, and the gauge only if it is on the screen.
        rec->clearItems();
        rec->registerItem(_ball.get());
        for (gameplay::Team* side : {_upT.get(), _downT.get()}) {
            rec->registerItem(side->keeper());
            for (gameplay::FieldPlayer* p : side->players()) rec->registerItem(p);
        }
        if (staminaBarView && staminaBarView->parent() == this) rec->registerItem(staminaBarView);
    }
    createHints();
    // The two sides receive opposite phases, the user's FAIL and the opponents' GOAL. This comes
    // after initPlayers, which renews the phase machines, and before play starts.
    _downT->behavior().submit(gameplay::IPhaseMachine::FAIL);
    _upT->behavior().submit(gameplay::IPhaseMachine::GOAL);
    initGame();
}

void ArcadeGameScreen::endGameClicked() {
    if (!_ground || !_session) return;
    _session->whistle(playerSide());
    detachCoins();
    if (_thirdHalfPopup) _thirdHalfPopup->hide();
    logStats();
    // A timer already waiting is left to run, so repeated clicks cannot open the results twice.
    if (_resultsTimer || !platform::NativeStage::exists()) return;
    _resultsTimer = platform::NativeStage::instance().timers().setTimeout(RESULTS_DELAY_MS, [this] {
        // The id is cleared first, since a timer that has fired must not be cancelled later. The
        // pitch is tested because the screen may have been taken down during the wait of 1000 ms.
        _resultsTimer = 0;
        if (_ground) displayResultPanel();
    });
}

// Can be called again without harm: the timer id is zeroed and the popup pointers are nulled after
// use.
void ArcadeGameScreen::disposeThirdHalf() {
    if (_resultsTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_resultsTimer);
    _resultsTimer = 0;
    if (_thirdHalfPopup) _thirdHalfPopup->dispose();
    if (_priceDialog) _priceDialog->dispose();
    if (_thirdHalfMessage) _thirdHalfMessage->dispose();
    _thirdHalfPopup = nullptr;
    _priceDialog = _thirdHalfMessage = nullptr;
}

// --- art ---

void ArcadeGameScreen::clearPreviousAtlasses() {
    // The base clears first, so the art registered below is not removed along with the previous
    // screen's.
    GameScreen::clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    if (_level >= HELPER_FROM && _level <= HELPER_TO) AdvancedControlPanel::registerAssets();
    GenericPopup::registerAssets();
    if (displayResults()) registerThirdHalfPopupAssets();
    if (!assets.isRegistered("helpButton"))
        assets.registerDisplayObject(platform::SymbolLibrary::create("helpButton"), "helpButton");
    view::MatchArt::registerBoosters();
    // Follows the choice in createStoryStartScreen: level 3 still opens the plain line-up, level 4
    // is the first with the booster choice.
    if (_level > BOOSTER_CHOICE_ABOVE && displayStartScreen()) BoosterStartScreen::registerAssets();
}

void ArcadeGameScreen::registerThirdHalfPopupAssets() {
    const model::World* world = model::WorldData::getWorldByLevel(_level);
    // World ids count from 1 and the art from 0, so world 1 uses 0; a level without a world falls
    // back to 0 too.
    ThirdHalfPopup::registerAssets(world ? world->worldId - 1 : 0);
    if (!view::AssetsManager::instance().isRegistered("cash") && platform::SymbolLibrary::has("cash"))
        view::AssetsManager::instance().registerDisplayObject(platform::SymbolLibrary::create("cash"),
                                                              "cash");
}

Screen* ArcadeGameScreen::createStoryStartScreen() {
    // The plain line-up is told about special rules through setObjectives, while the booster
    // choice gets the same flag in its constructor.
    if (_level <= BOOSTER_CHOICE_ABOVE) {
        auto* start =
            Screen::create<StartScreen>(myTeam(), otherTeam(), false, std::string(), std::string(), _level);
        start->setObjectives({.useSpecialRules = _useSpecialRules});
        return start;
    }
    return createBoosterStartScreen(nullptr, _level, false);
}

Screen* ArcadeGameScreen::createBoosterStartScreen(const model::Mission* forceUseMission, int step,
                                                   bool isBonusWorld) {
    auto* start =
        Screen::create<BoosterStartScreen>(myTeam(), otherTeam(), true, std::string(), std::string(),
                                           forceUseMission, step, isBonusWorld, _useSpecialRules);
    // The choice may be reported after this screen has gone. The weak handle is tested first, so
    // this pointer is not touched then and the booster is dropped.
    std::weak_ptr<Screen*> life = handle();
    start->onBoosterChosen([this, life](const model::BoosterInfo& info) {
        if (!life.expired()) chooseBooster(info);
    });
    return start;
}

void ArcadeGameScreen::loadExtraAssets() {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(BaseUserInfoPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<BaseUserInfoPanel>(), BaseUserInfoPanel::NAME);
    if (!assets.isRegistered("arrow")) {
        auto arrow = platform::SymbolLibrary::create("arrow");
        arrow->setScale(ARROW_SCALE);
        assets.registerDisplayObject(std::move(arrow), "arrow");
    }
    // The line-up pages and the results are screens of their own around the match: a match that
    // opens neither draws none of their art.
    if (displayResults())
        EndScreen::registerAssets();
    else if (displayStartScreen())
        StartScreen::registerAssets();
    // Team art is needed by the line-up and by the results, so either one is enough to load it. A
    // missing team is skipped.
    if (displayStartScreen() || displayResults())
        for (const model::UserTeamData* team : {myTeam(), otherTeam()})
            if (team) StartScreen::registerTeamArt(*team);
}

// --- the end ---

void ArcadeGameScreen::logStats() {
    model::UserSession* user = profile();
    if (user) {
        user->incStoryGamePlayed();
        user->save();
    }
    if (!controller::ActionLogger::exists() || !_session) return;
    const auto& sc = _session->scores();
    // Seen from side 0: equal scores give 0, a win for side 0 gives 1, and any other result gives
    // -1.
    int result = sc[0] == sc[1] ? 0 : (_session->winner() == 0 ? 1 : -1);
    controller::ActionLogger::instance().logEvent(
        "end_story_game", {{"result", result},
                           {"score", std::to_string(sc[0]) + "-" + std::to_string(sc[1])},
                           {"visitor_team_name", _otherTeam ? _otherTeam->name() : std::string()}});
}

void ArcadeGameScreen::displayResultPanel() {
    model::UserSession* user = profile();
    if (!user) return GameScreen::displayResultPanel();
    {
        // The match's record and what the results pay for it go to the disk in one save: a process
        // ended between two saves had kept a done step whose reward nobody paid again.
        auto hold = user->holdSaves();
        if (_session) {
            StoryProgression::Result r;
            const auto& sc = _session->scores();
            r.userGoals = static_cast<int>(sc[playerSide()]);
            r.opponentGoals = static_cast<int>(sc[opponentSide()]);
            r.points = _session->getPoints();
            r.possession = _stats ? _stats->getPosession(_statsHome) : 0;
            // Recorded before the results open, because a fired rule sets _leveledUp, which
            // showContinueButton reads when the end screen is created.
            recordResult(*user, r);
        }
        GameScreen::displayResultPanel();
    }
    // Has to follow the base call: the tips listen to the end screen, and without one
    // listenForTips stops at once.
    if (showsTips()) listenForTips();
}

void ArcadeGameScreen::listenForTips() {
    // Removes an earlier listener first, so there is never more than one.
    stopListeningForTips();
    _tipsDone = false;
    Screen* end = endScreen();
    if (!end) return;
    _tipsFrom = end;
    _tipsListener = end->addEventListener(EndScreen::ALL_REWARDS_DISPLAYED,
                                          [this](platform::Event&) { rewardsDisplayed(); });
}

void ArcadeGameScreen::stopListeningForTips() {
    // The remembered pointer is only compared until it is known to be the current end screen. If
    // another screen has taken its place, the old one may be gone and is not touched.
    if (_tipsListener && _tipsFrom && endScreen() == _tipsFrom) _tipsFrom->removeEventListener(_tipsListener);
    _tipsListener = 0;
    _tipsFrom = nullptr;
}

GenericPopup* ArcadeGameScreen::tipPopup() const {
    // The weak handle decides whether _tip may still be used, since the popup disposes itself once
    // hidden.
    return _tipLife.expired() ? nullptr : _tip;
}

void ArcadeGameScreen::rewardsDisplayed() {
    model::UserSession* user = profile();
    // The results raise the event at each end of their reveal: one match counts once.
    if (_tipsDone || !user || !_session) return;
    _tipsDone = true;
    const auto& sc = _session->scores();
    // A level score is never a win here, whatever winner returns, so draws count towards the tips.
    const bool won = sc[0] != sc[1] && _session->winner() == playerSide();
    // A win clears the count, and so does any result below level 3, so counting starts from zero
    // at that level.
    if (won || user->level() < TIPS_FROM_LEVEL) {
        user->resetAggregateLostGames();
        return;
    }
    user->incAggregateLostGames();
    // The count is raised before the remainder is taken: matches 1 and 2 without a win show the
    // upgrade and the hire tip, 3 to 5 show none, and 6 starts again with 6 % 5 = 1.
    const int32_t turn = user->aggregateLostGames() % TIP_CYCLE;
    if (turn != 1 && turn != 2) return;
    auto* tip = Screen::create<GenericPopup>(false);
    _tip = tip;
    _tipLife = tip->handle();
    tip->prepare(kw::_(TIP_TITLE), kw::_(turn == 1 ? TIP_UPGRADE : TIP_HIRE), {kw::_(TIP_GO)},
                 {GenericPopup::call([this, tip] {
                     tip->hide();
                     if (Screen* end = endScreen()) end->hide();
                     myTeamHandler();
                 })},
                 TIP_HEIGHT, true);
    // Tied to hiding, so the tip is disposed whichever way it closes.
    tip->addEventListener(HIDDEN_EVENT, [tip](platform::Event&) { tip->dispose(); });
    tip->display(false);
}

void ArcadeGameScreen::recordResult(model::UserSession& user, const StoryProgression::Result& result) {
    _outcome = StoryProgression::record(user, _level, _useSpecialRules, result);
    // Only ever raises the mark; one passed to the constructor survives a match in which no rule
    // fired.
    if (_outcome.ruleFired) _leveledUp = true;
}

Screen* ArcadeGameScreen::createEndScreen() {
    auto* end = Screen::create<EndScreen>(_stats.get(), _session.get(), myTeam(), otherTeam(),
                                          showObjective(), _level, static_cast<int>(totalGpWon),
                                          showMyTeamInEndScreen(), true, showContinueButton(), _statsHome,
                                          _statsAway, this, _useSpecialRules, static_cast<int>(playerSide()));
    // The launch outlives this screen, which the results hide first: it keeps its own copies.
    end->setHardMissionLauncher([records = _loadedPDatas](int level, bool fromLostGame) {
        Screen::create<ArcadeGameScreen>(level, false, fromLostGame, records, true)->display();
    });
    return end;
}

void ArcadeGameScreen::myTeamHandler() {
    if (_myTeamTaken || !_ground) return;
    // Set before the new screen opens, so a second report of the same choice returns early.
    _myTeamTaken = true;
    Screen::create<ManageScreen>(_level)->display();
    hide();
}

void ArcadeGameScreen::nextMatch() {
    // The level-up mark is passed on only once dispose has run; before that the next match starts
    // without it.
    bool keepMark = _disposedSession;
    Screen::create<ArcadeGameScreen>(_level, keepMark && _leveledUp, false, _loadedPDatas, _useSpecialRules)
        ->display();
}

void ArcadeGameScreen::quit() {
    model::UserSession* user = profile();
    StoryProgression::Target target;
    if (user)
        target = StoryProgression::exitAfter(*user, _level, _leveledUp);
    else
        target.level = _level;
    // The world selector is used only if a handler for it is set; otherwise the arcade screen
    // opens at the target level. Either way the next screen comes first and this one hides after
    // it.
    if (target.exit == StoryProgression::Exit::WORLD_SELECTOR && ArcadeScreen::worldSelector())
        ArcadeScreen::worldSelector()(target.openNextWorld, target.worldId);
    else
        Screen::create<ArcadeScreen>(_leveledUp, target.level, false)->showLevelUp(levelRose()).display();
    hide();
}

void ArcadeGameScreen::hide() {
    stopListeningForTips();
    // Hiding the tip also disposes it through its own listener. The other popups are only hidden
    // here and are disposed in dispose.
    if (GenericPopup* tip = tipPopup()) tip->hide();
    if (_popup) _popup->hide();
    for (Screen* popup : {static_cast<Screen*>(_thirdHalfPopup), static_cast<Screen*>(_priceDialog),
                          static_cast<Screen*>(_thirdHalfMessage)})
        if (popup) popup->hide();
    // The hide takes the pitch away, and the tokens and sparks live on it: they go first.
    disposeBoosters();
    GameScreen::hide();
}

void ArcadeGameScreen::disposeBoosters() {
    if (_boosterController) {
        // The listener goes first, so the controller's own teardown cannot call back into this
        // screen. Since hide, dispose and the destructor all come here, the null test makes later
        // calls do nothing.
        if (_applyListener) _boosterController->removeEventListener(_applyListener);
        _applyListener = 0;
        _boosterController->dispose();
    }
    _boosterController.reset();
}

void ArcadeGameScreen::dispose() {
    if (isDisposed()) return;
    // The effects hold the help button, so they are stopped before the base removes the screen's
    // children.
    Fx::killFx(_tweenDic);
    _tweenDic.clear();
    // The tokens and effects live on the pitch: they go before it.
    disposeBoosters();
    if (_popup) _popup->dispose();
    _popup = nullptr;
    disposeThirdHalf();
    _disposedSession = true;
    GameScreen::dispose();
    // A gauge on the screen belongs to the display list and goes with it, so the pointer is
    // dropped after the base call. The reset below covers a gauge that was never added.
    staminaBarView = nullptr;
    _ownedStamina.reset();
    _helpButton = nullptr;
}

}  // namespace ui
