#include "ui/ArcadeGameScreen.h"

#include <cmath>
#include <numbers>

#include "controller/ActionLogger.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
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
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/AdvancedControlPanel.h"
#include "ui/ArcadeScreen.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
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
constexpr double AUTO_GAP = 10;           // px of the UI scale right of the help button
constexpr double GAUGE_LENGTH = 0.7;      // of the stage height
constexpr double GAUGE_THICKNESS = 2;
constexpr double ARROW_SCALE = 0.5;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
double stageW() {
    return platform::NativeStage::instance().stageWidth();
}
double stageH() {
    return platform::NativeStage::instance().stageHeight();
}
view::CachedTextField* buttonStyle() {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    return fields ? fields->_buttontf : nullptr;
}
}  // namespace

ArcadeGameScreen::ArcadeGameScreen(int level, bool leveledUp, bool, PlayerRecords loadedPDatas,
                                   bool useSpecialRules)
    : GameScreen(level, false, nullptr, nullptr, nullptr, true, -1, true, false, false, false,
                 useSpecialRules),
      _leveledUp(leveledUp),
      _useSpecialRules(useSpecialRules),
      _loadedPDatas(std::move(loadedPDatas)) {}

ArcadeGameScreen::~ArcadeGameScreen() {
    disposeBoosters();
}

bool ArcadeGameScreen::showMyTeamInEndScreen() const {
    return !_session || _session->winner() != playerSide();
}

bool ArcadeGameScreen::showContinueButton() const {
    return _leveledUp || (_session && _session->winner() == playerSide() && !_session->isDraw());
}

void ArcadeGameScreen::createTeams() {
    GameScreen::createTeams();
    if (auto* wired = dynamic_cast<gameplay::WiredTeam*>(_downT.get())) wired->resolveTap = true;
}

void ArcadeGameScreen::init() {
    GameScreen::init();
    _ownedStamina = std::make_unique<view::StaminaBar>();
    staminaBarView = _ownedStamina.get();
    _boosterController = std::make_unique<gameplay::BoosterController>(*_ground);
    _applyListener = _boosterController->addEventListener(gameplay::BoosterController::BOOSTER_APPLY,
                                                          [this](platform::Event& e) { onFieldBooster(e); });
    if (hasBoosters()) {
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
    if (_boosterController->sparkController()) {
        if (_controlGui && _controlGui->moveStick()) _controlGui->moveStick()->setOverflow(true);
        if (gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr)
            rec->registerItem(staminaBarView);
        const double W = stageW(), H = stageH();
        double built = staminaBarView->width();
        staminaBarView->setScale(built > 0 ? H * GAUGE_LENGTH / built : 1, GAUGE_THICKNESS);
        staminaBarView->setRotation(-std::numbers::pi / 2);
        staminaBarView->moveItem();
        double turned = staminaBarView->width();
        staminaBarView->setPosition(W - 0.75 * turned, H - 0.5 * turned);
        addChild(std::move(_ownedStamina));
    }
    addHelper();
}

void ArcadeGameScreen::setAdditionnalBoosters(gameplay::BoosterController& controller) {
    if (!_useSpecialRules) return;
    const model::Mission* mission = model::GameData::getMission(_level, true);
    if (!mission || !mission->specialRule()) return;
    const nlohmann::json& rule = *mission->specialRule();
    if (!rule.contains("boosters") || !rule["boosters"].is_array()) return;
    for (const auto& entry : rule["boosters"]) {
        auto info = model::BoosterInfo::fromObject(entry);
        if (!info) continue;
        if (info->type == gameplay::BoosterController::TYPE_BOOSTER_FREEZE) info->context = _upT.get();
        if (info->type == gameplay::BoosterController::TYPE_BOOSTER_STAMINA) info->context = staminaBarView;
        controller.add(*info);
    }
}

// Bouncing walls have no token: the bumpers go round the pitch for the rest of the match.
void ArcadeGameScreen::onFieldBooster(platform::Event& event) {
    const auto* info = event.dataAs<model::BoosterInfo>();
    if (!info || info->type != gameplay::BoosterController::TYPE_BOOSTER_BOUNCING_WALLS || !_ground) return;
    auto* bumpers = _ground->keep(std::make_unique<gameplay::BumpDecorator>(240, 140));
    bumpers->insertInto(*_ground);
    _ground->body().WALL_BOUNCE = WALL_BOUNCE_BUMPERS;
}

void ArcadeGameScreen::startScreenHidden() {
    GameScreen::startScreenHidden();
    if (!_chosenBooster || !_boosterController) return;
    model::BoosterInfo info = *_chosenBooster;
    if (info.type == gameplay::BoosterController::TYPE_BOOSTER_FREEZE) info.context = _upT.get();
    _boosterController->add(info);
}

void ArcadeGameScreen::addHelper() {
    if (_level < HELPER_FROM || _level > HELPER_TO || _useSpecialRules) return;
    const double s = view::AssetsManager::scale;
    _helpButton = addChild(setHelper());
    _helpButton->setPosition(HELP_OFFSET * s, HELP_OFFSET * s);
    _tweenDic[_helpButton].push_back(
        Fx::bubblingObject(_helpButton, HELP_PULSE_EVERY, HELP_PULSE_AFTER, true, _helpButton->scaleX() + 3));
    if (!showAutoButton() || _autoOffBtn) return;
    const double a = AUTO_SCALE * s;
    _autoOffBtn = createAutoButton("autoOff", a);
    _autoOnBtn = createAutoButton("autoOn", a);
    _autoOnBtn->setVisible(false);
    const double left = _helpButton->x() + _helpButton->width() + AUTO_GAP * s;
    for (platform::Image* img : {_autoOffBtn, _autoOnBtn})
        img->setPosition(left, _helpButton->y() + (_helpButton->height() - img->height()) / 2 + 5 * s);
    if (view::CachedTextField* style = buttonStyle()) {
        auto copy = style->clone();
        copy->setWidth(_autoOffBtn->width() / a);
        if (auto label = copy->flattenCopy(kw::_("Auto play"))) {
            label->setScale(AUTO_LABEL_SCALE * s);
            label->setTouchable(false);
            label->setX(left + (_autoOffBtn->width() - label->width()) / 2);
            label->setY(6 * s);
            _autoLabel = addChild(std::move(label));
        }
    }
}

std::unique_ptr<platform::Sprite> ArcadeGameScreen::setHelper() {
    auto button = std::make_unique<platform::Sprite>();
    auto image = view::AssetsManager::instance().createImage("helpButton");
    button->addChild(std::move(image));
    button->setScale(HELP_SCALE * view::AssetsManager::scale);
    button->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onHelpTouched(e); });
    return button;
}

// The help pauses the match as the pause menu does.
void ArcadeGameScreen::onHelpTouched(platform::Event& event) {
    auto* t = platform::TouchEvent::from(event);
    if (!t || !_helpButton || !t->getTouch(_helpButton, platform::TouchPhase::Ended)) return;
    event.stopPropagation();
    if (_gameState & PAUSED) return;
    if (!(_gameState & SUSPENDED)) {
        _session->pause();
        _stats->pause();
    }
    _gameState = PAUSED | (_gameState & SUSPENDED);
    pause();
    Fx::pauseFx(_tweenDic);
    auto* help = Screen::create<AdvancedControlPanel>(this);
    _helpPanel = help->handle();
    help->display(false);
}

AdvancedControlPanel* ArcadeGameScreen::helpPanel() const {
    auto life = _helpPanel.lock();
    if (!life || (*life)->isDisposed() || !(*life)->onRoot()) return nullptr;
    return static_cast<AdvancedControlPanel*>(*life);
}

Screen* ArcadeGameScreen::displayPauseMenu(bool showInterface) {
    Screen* menu = GameScreen::displayPauseMenu(showInterface);
    if (menu) Fx::pauseFx(_tweenDic);
    return menu;
}

void ArcadeGameScreen::resumeGame() {
    if (!(_gameState & PAUSED)) return;
    GameScreen::resumeGame();
    Fx::resumeFx(_tweenDic);
}

void ArcadeGameScreen::kickedOffHandler() {
    GameScreen::kickedOffHandler();
    if (_boosterController) _boosterController->engage();
}

void ArcadeGameScreen::initGame() {
    if (_boosterController) _boosterController->reset();
    if (gameplay::Recorder* rec = _ground && _ground->map() ? _ground->map()->recorder() : nullptr)
        rec->skip();
    GameScreen::initGame();
}

void ArcadeGameScreen::enterFrameHandler() {
    GameScreen::enterFrameHandler();
    if (!_ground || !_downT || !_boosterController || !(_gameState & PLAYING) || (_gameState & PAUSED))
        return;
    gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr;
    if (rec && rec->running()) return;
    gameplay::Player* user = _downT->userPl();
    gameplay::FieldPlayer* fp = user ? user->asFieldPlayer() : nullptr;
    _boosterController->onFrame();
    updateStamina();
    _boosterController->hitTest(user);
    if (gameplay::SparkEngine* sparks = _boosterController->sparkController()) sparks->update(fp);
}

void ArcadeGameScreen::updateStamina() {
    if (!staminaBarView || !_downT) return;
    gameplay::Player* user = _downT->userPl();
    staminaBarView->update(user ? user->asFieldPlayer() : nullptr, nullptr, true);
    if (_controlGui && _controlGui->moveStick()) _controlGui->moveStick()->forceBack(staminaBarView->ratio);
}

void ArcadeGameScreen::replayEnded() {
    if (_boosterController) _boosterController->reset();
    if (gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr) rec->skip();
    if (_session) _session->clear();
    updateStamina();
}

void ArcadeGameScreen::endGame() {
    GameScreen::endGame();
    if (_boosterController) _boosterController->reset();
    if (_session) _session->clear();
    updateStamina();
}

// --- art ---

void ArcadeGameScreen::clearPreviousAtlasses() {
    GameScreen::clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    if (_level >= HELPER_FROM && _level <= HELPER_TO) AdvancedControlPanel::registerAssets();
    GenericPopup::registerAssets();
    registerThirdHalfPopupAssets();
    if (!assets.isRegistered("helpButton"))
        assets.registerDisplayObject(platform::SymbolLibrary::create("helpButton"), "helpButton");
    view::MatchArt::registerBoosters();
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
    EndScreen::registerAssets();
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
    int result = sc[0] == sc[1] ? 0 : (_session->winner() == 0 ? 1 : -1);
    controller::ActionLogger::instance().logEvent(
        "end_story_game", {{"result", result},
                           {"score", std::to_string(sc[0]) + "-" + std::to_string(sc[1])},
                           {"visitor_team_name", _otherTeam ? _otherTeam->name() : std::string()}});
}

void ArcadeGameScreen::displayResultPanel() {
    if (model::UserSession* user = profile(); user && _session) {
        StoryProgression::Result r;
        const auto& sc = _session->scores();
        r.userGoals = static_cast<int>(sc[playerSide()]);
        r.opponentGoals = static_cast<int>(sc[opponentSide()]);
        r.points = _session->getPoints();
        r.possession = _stats ? _stats->getPosession(_statsHome) : 0;
        _outcome = StoryProgression::record(*user, _level, _useSpecialRules, r);
        if (_outcome.ruleFired) _leveledUp = true;
    }
    GameScreen::displayResultPanel();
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
    _myTeamTaken = true;
    Screen::create<ManageScreen>(_level)->display();
    hide();
}

void ArcadeGameScreen::nextMatch() {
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
    if (target.exit == StoryProgression::Exit::WORLD_SELECTOR && ArcadeScreen::worldSelector())
        ArcadeScreen::worldSelector()(target.openNextWorld, target.worldId);
    else
        Screen::create<ArcadeScreen>(_leveledUp, target.level, false)->showLevelUp(levelRose()).display();
    hide();
}

void ArcadeGameScreen::hide() {
    if (_popup) _popup->hide();
    // The hide takes the pitch away, and the tokens and sparks live on it: they go first.
    disposeBoosters();
    GameScreen::hide();
}

void ArcadeGameScreen::disposeBoosters() {
    if (_boosterController) {
        if (_applyListener) _boosterController->removeEventListener(_applyListener);
        _applyListener = 0;
        _boosterController->dispose();
    }
    _boosterController.reset();
}

void ArcadeGameScreen::dispose() {
    if (isDisposed()) return;
    Fx::killFx(_tweenDic);
    _tweenDic.clear();
    // The tokens and effects live on the pitch: they go before it.
    disposeBoosters();
    if (_popup) _popup->dispose();
    _popup = nullptr;
    _disposedSession = true;
    GameScreen::dispose();
    staminaBarView = nullptr;
    _ownedStamina.reset();
    _helpButton = nullptr;
}

}  // namespace ui
