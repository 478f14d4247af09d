/*
 * Runs one match on screen, from loading its art to showing its results. construct() makes the
 * session, messages and team records, init() builds the stage around the ball and the ground, and
 * displayIntroScreen() creates the teams; startScreenHidden() then leads to the first kick-off.
 * enterFrameHandler() drives each frame and picks either replay or live play. The session, the
 * statistics and the animation clock are stopped and started together with the SUSPENDED, PLAYING
 * and PAUSED bits of the game state. hide() gives up the pitch but keeps the session for the
 * results, and releaseMatch() drops the rest.
 */
#include "ui/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ai/Map.h"
#include "ai/MatchAI.h"
#include "controller/ActionLogger.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/PlayerSkinner.h"
#include "controller/TeamBuilder.h"
#include "controller/admin/BasicCacheAdminPanel.h"
#include "controller/cheats/CheatController.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Keeper.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "gameplay/ViewFactory.h"
#include "gameplay/WiredTeam.h"
#include "gameplay/log/Recorder.h"
#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/utils/RandomSeed.h"
#include "model/Badge.h"
#include "model/Cache.h"
#include "model/FieldData.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/KeeperData.h"
#include "model/Mission.h"
#include "model/PlayerData.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "physic/collision/CollisionChecker.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/sound/SoundChannel.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/OptionsPopup.h"
#include "ui/PauseScreen.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/gamescreen/BigScorePanel.h"
#include "ui/gamescreen/BigScorePanelSkin.h"
#include "ui/gamescreen/GoldWonPanel.h"
#include "ui/gamescreen/GoldWonSkin.h"
#include "ui/gamescreen/PortraitPanel.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/gamescreen/ScorePanelSkin.h"
#include "ui/ingame/Draw.h"
#include "ui/ingame/Goal.h"
#include "ui/ingame/HalfTime.h"
#include "ui/ingame/KickOff.h"
#include "ui/ingame/Lose.h"
#include "ui/ingame/Win.h"
#include "ui/manage/PlayerAsset.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/SoundTable.h"
#include "view/TextureCache.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/InGameTextfieldsPanel.h"
#include "view/match/MatchArt.h"
#include "view/match/MatchView.h"
#include "view/match/PlayerHint.h"
#include "view/match/ShootStick.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t RED = 0xFF0000;
constexpr double AUTO_SCALE = 0.6;        // of the UI scale
constexpr double AUTO_LABEL_SCALE = 0.8;  // of the UI scale
constexpr double SCORE_PANEL_SHIFT = 45;  // px past the right edge
constexpr double BLINK_SECONDS = 0.5;
constexpr double BLINK_ALPHA = 0.1;
// First level with the Z sounds, inclusive: 30 still has the ordinary ones, 31 does not.
constexpr int ZOMBIE_LEVELS_FROM = 31;

// The three hooks below are function-local statics: they exist from their first use and are shared
// by all matches, so they outlive a single screen. An empty function means that nothing is linked,
// and callers test for that before the call.
GameScreen::EndScreenFactory& endScreenFactory() {
    static GameScreen::EndScreenFactory factory;
    return factory;
}
GameScreen::Navigation& quitTarget() {
    static GameScreen::Navigation target;
    return target;
}
GameScreen::Navigation& myTeamTarget() {
    static GameScreen::Navigation target;
    return target;
}
// Reads a number from an event whose payload may be int32, int64 or double. Fractions are cut
// towards zero, so 12.9 gives 12, and any other payload type gives 0.
int amountOf(const platform::Event& e) {
    if (auto* v = std::any_cast<int32_t>(&e.data())) return *v;
    if (auto* v = std::any_cast<int64_t>(&e.data())) return static_cast<int>(*v);
    if (auto* v = std::any_cast<double>(&e.data())) return static_cast<int>(*v);
    return 0;
}
// Null when there is no cache or no user in it, so callers treat the profile as optional.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// The framework's shared juggler serves as the match's animation clock: pausing it halts what runs
// on it. Teardown code tests DisplayFramework::exists() before it comes here.
platform::Juggler& clock() {
    return platform::DisplayFramework::instance().juggler();
}
double stageWidth() {
    return platform::NativeStage::instance().stageWidth();
}
double stageHeight() {
    return platform::NativeStage::instance().stageHeight();
}
// Null until the text field skin is registered. Callers clone the field before they change its
// size or scale, because the skin's own field is shared.
view::CachedTextField* buttonStyle() {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
    return fields ? fields->_buttontf : nullptr;
}
// Gives null when there is no sound manager, so a caller's null test on the sound also covers its
// following use of SoundManager::instance().
platform::Sound* sound(const std::string& id) {
    return kw::SoundManager::exists() ? view::SoundTable::audio(id) : nullptr;
}
// One value for all matches, in milliseconds; 0 stands for no default.
int& defaultLengthSlot() {
    static int ms = 0;
    return ms;
}

}  // namespace

// Takes the records in the team's order and stops at `count`. An entry that is no PlayerData is
// skipped without using up a place, so the result can be shorter than `count`. The pointers still
// belong to the team.
std::vector<const model::PlayerData*> GameScreen::fieldRecords(const model::UserTeamData& team, int count) {
    std::vector<const model::PlayerData*> out;
    for (model::BasePlayerData* p : team.fieldPlayers()) {
        if (static_cast<int>(out.size()) == count) break;
        if (auto* d = dynamic_cast<const model::PlayerData*>(p)) out.push_back(d);
    }
    return out;
}

const model::KeeperData& GameScreen::keeperRecord(const model::UserTeamData& team) {
    // dynamic_cast gives null both for a null keeper and for a record of another type, so either
    // case ends in the exception below. The returned reference points into the team's record,
    // which has to outlive its users.
    auto* k = dynamic_cast<const model::KeeperData*>(team.keeper());
    if (!k) throw std::invalid_argument("team " + team.id() + " has no keeper");
    return *k;
}

// The engine's sounds, played through the sound manager like every other sound of the game.
class GameScreen::EngineSounds : public gameplay::ISoundPlayer {
  public:
    // Creating the object makes it the engine's sound player, so its lifetime decides how long the
    // engine can play through it.
    EngineSounds() { gameplay::MatchSounds::setPlayer(this); }
    ~EngineSounds() override {
        for (auto& [id, channel] : _loops)
            if (channel) channel->stop();
        // Unregisters only itself: if another match has installed its own player in the meantime,
        // that one stays in place.
        if (gameplay::MatchSounds::player() == this) gameplay::MatchSounds::setPlayer(nullptr);
    }
    void play(const std::string& name, double volume) override {
        if (platform::Sound* s = sound(name)) kw::SoundManager::instance().PlaySound(s, 0, 0, volume);
    }
    // Starts an endless sound and returns a handle for stop(). Handles count up from 1 and are not
    // reused within this object; -1 means that nothing started, which is why the screen tests its
    // handle with >= 0.
    int loop(const std::string& name, double volume) override {
        platform::Sound* s = sound(name);
        auto channel =
            s ? kw::SoundManager::instance().PlaySound(s, 0, kw::SoundManager::LOOP_FOREVER, volume)
              : nullptr;
        if (!channel) return -1;
        _loops.emplace(++_last, std::move(channel));
        return _last;
    }
    // An unknown handle is ignored, so stopping the same loop twice does nothing the second time.
    void stop(int handle) override {
        auto it = _loops.find(handle);
        if (it == _loops.end()) return;
        if (it->second) it->second->stop();
        _loops.erase(it);
    }

  private:
    std::map<int, kw::SoundManager::Channel> _loops;
    int _last = 0;
};

GameScreen::GameScreen(int level, bool goldenGoal, const model::UserTeamData* myTeam,
                       const model::UserTeamData* otherTeam, const model::FieldData* field, bool rewardGp,
                       int gameTimeout, bool hasHalfTime, bool finishOnGoal, bool reverseOnResults,
                       bool isWorldcupMatch, bool useSpecial)
    : Screen(true, true),
      _level(level),
      _reverseOnResults(reverseOnResults),
      _isWorldcupMatch(isWorldcupMatch),
      _goldenGoal(goldenGoal),
      _rewardGp(rewardGp),
      _gameTimeout(gameTimeout),
      _hasHalfTime(hasHalfTime),
      _finishOnGoal(finishOnGoal),
      _useSpecial(useSpecial),
      _field(field),
      _myTeam(myTeam),
      _otherTeam(otherTeam) {
    // The game tables are loaded here if nobody has done so yet, since field, mission and team
    // lookups in construct() and later depend on them.
    if (!model::GameData::initialised()) model::GameData::init();
    // The sessions take their time from the animation clock, so a paused clock holds the match
    // time too. It is set only when it differs from the current one.
    if (platform::DisplayFramework::exists() && model::GameSession::animationClock() != &clock())
        model::GameSession::setAnimationClock(&clock());
}

void GameScreen::setEndScreenFactory(EndScreenFactory factory) {
    endScreenFactory() = std::move(factory);
}

void GameScreen::setQuitTarget(Navigation target) {
    quitTarget() = std::move(target);
}

void GameScreen::setMyTeamTarget(Navigation target) {
    myTeamTarget() = std::move(target);
}

// Zero and negative lengths are both stored as 0, which construct() reads as no default.
void GameScreen::setDefaultLengthMs(int ms) {
    defaultLengthSlot() = ms > 0 ? ms : 0;
}

int GameScreen::defaultLengthMs() {
    return defaultLengthSlot();
}

// Clears the three hooks; the default match length is left as it is.
void GameScreen::resetLinks() {
    endScreenFactory() = nullptr;
    quitTarget() = nullptr;
    myTeamTarget() = nullptr;
}

GameScreen::~GameScreen() {
    // Does nothing if dispose() has already released the match, thanks to the flag in
    // releaseMatch().
    releaseMatch();
}

// The steps a mode may change run here, once the object is whole, so that its overrides count.
void GameScreen::construct() {
    // Both display() and loadAssets() come here, whichever is first; the flag lets the work run
    // once.
    if (_constructed) return;
    _constructed = true;
    // A negative timeout means that the caller gave none. With a default of 90000, -1 becomes
    // 90000; with no default it goes to the session unchanged.
    if (_gameTimeout < 0 && defaultLengthMs() > 0) _gameTimeout = defaultLengthMs();
    _session = createGameSession(_level, _goldenGoal, _rewardGp, _gameTimeout, _hasHalfTime, _finishOnGoal,
                                 _useSpecial);
    prepareMessages();
    controller::TeamBuilder builder;
    // Without a team from the caller, the cached user's own team plays. The pointer is borrowed
    // from the cache until displayIntroScreen() replaces it with a clone.
    if (!_myTeam && model::Cache::exists() && model::Cache::instance().user())
        _myTeam = model::Cache::instance().user()->team();
    _otherTeam = createOtherTeam(builder, _otherTeam);
    // Everything after this point dereferences both records without a test, so a match without
    // them stops here.
    if (!_myTeam || !_otherTeam) throw std::invalid_argument("a match needs two team records");
    // The statistics are built on the session, so the session has to exist first.
    _stats = std::make_unique<model::GameStats>(*_session);
    initRandom();
}

// _messages owns the messages, while members such as _kickOff are plain pointers to the same
// objects. Those pointers stay valid when showMessage() and hideMessage() move ownership between
// the list and the display tree.
void GameScreen::prepareMessages() {
    auto make = [this](std::unique_ptr<Message> m) {
        Message* raw = m.get();
        _messages.push_back(std::move(m));
        return raw;
    };
    _kickOff = make(std::make_unique<KickOff>());
    _goalM = make(std::make_unique<Goal>());
    _halfM = make(std::make_unique<HalfTime>());
    _winM = make(std::make_unique<Win>());
    _loseM = make(std::make_unique<Lose>());
    _drawM = make(std::make_unique<Draw>());
}

void GameScreen::showMessage(Message* message, std::function<void()> done, uint32_t textColor,
                             const std::string& logoTeam) {
    // A null message returns without calling `done`. Callers whose next step depends on it, such
    // as goalScored() and halfTimeWhistle(), therefore handle null themselves.
    if (!message) return;
    auto it =
        std::find_if(_messages.begin(), _messages.end(), [&](const auto& m) { return m.get() == message; });
    // A message that waits in the list is handed over to the display tree. One that is already
    // shown is not in the list, so it is just raised and displayed again.
    if (it != _messages.end()) {
        addChild(std::move(*it));
        _messages.erase(it);
    }
    if (message->parent() == this) setChildIndex(message, numChildren() - 1);
    message->display(std::move(done), textColor, logoTeam, _isWorldcupMatch);
}

void GameScreen::hideMessage(Message* message) {
    // A message that is not a child of this screen is ignored, so a late or repeated call changes
    // nothing.
    if (!message || message->parent() != this) return;
    auto owned = removeChild(message);
    // The way back from showMessage(): the child leaves the display tree and the list owns it
    // again, ready for its next use. The cast holds because the removed child is the Message
    // passed in.
    _messages.push_back(std::unique_ptr<Message>(static_cast<Message*>(owned.release())));
}

void GameScreen::kickOffCompleted() {
    hideMessage(_kickOff);
}

void GameScreen::display(bool placeInQueue) {
    // A match the full queue drops never starts: its session would take the shown match's clock and
    // leave it none when it goes (a restart asked for twice).
    if (!placeInQueue || !dropsFromQueue()) construct();
    Screen::display(placeInQueue);
}

std::string GameScreen::scoreUser1Name() const {
    return kw::_("ME");
}

std::string GameScreen::scoreUser2Name() const {
    return kw::_("CPU");
}

const model::FieldData& GameScreen::field() {
    // Looked up on first use and then kept. A field given to the constructor comes before the
    // level's own.
    if (!_field) _field = &getField();
    return *_field;
}

const model::FieldData& GameScreen::getField() const {
    return model::FieldsGameData::getFieldDataByLevel(_level);
}

const model::UserTeamData* GameScreen::createOtherTeam(const controller::TeamBuilder& builder,
                                                       const model::UserTeamData* otherTeam) {
    // An opponent from the caller is used as it is; otherwise one is generated for the level with
    // as many players as this mode fields.
    return otherTeam ? otherTeam : builder.generateAITeam(playersCount(), _level);
}

std::unique_ptr<model::GameSession> GameScreen::createGameSession(int level, bool goldenGoal, bool rewardGp,
                                                                  int gameTimeout, bool hasHalfTime,
                                                                  bool finishOnGoal, bool useSpecial) {
    // Special rules come from the level's mission, or from its alternative when `useSpecial` is
    // set. A cup match, or a level without a mission, has none.
    bool special = false;
    if (!_isWorldcupMatch)
        if (const model::Mission* m = useSpecial ? model::GameData::getAlternativeMission(level)
                                                 : model::GameData::getMission(level))
            special = m->specialRule().has_value();
    return std::make_unique<model::GameSession>(level, goldenGoal, rewardGp, gameTimeout, hasHalfTime,
                                                finishOnGoal, nullptr, _isWorldcupMatch, special);
}

void GameScreen::initRandom() {
    // The seed is the stage timer's value, so the random sequence depends on the moment the match
    // is constructed.
    kw::RandomSeed::instance().init(static_cast<int32_t>(platform::NativeStage::instance().getTimer()));
}

bool GameScreen::isFinished() {
    // False before construct() has made the session and the statistics. The session decides with
    // the help of the home side's statistics.
    return _session && _stats && _session->isFinished(_stats.get(), _statsHome);
}

// --- art ---

LoadingScreen* GameScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

void GameScreen::loadAssets() {
    // The teams, the field and the messages are read below, so they have to exist even if the
    // assets are loaded before display() is called.
    construct();
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    // Skins that other screens may have registered under the same name are tested first and kept.
    if (!assets.isRegistered(view::InGameTextfieldsPanel::ART_NAME))
        assets.registerSkinnedObject(std::make_unique<view::InGameTextfieldsPanel>(),
                                     view::InGameTextfieldsPanel::ART_NAME);
    registerMyTeam();
    initSelector(GREEN, "MyArrowHint");
    initSelector(RED, "OtherArrowHint");
    registerOtherTeam();
    // A head's name is both its symbol in the library and the key it is registered under.
    for (const model::UserTeamData* team : {_myTeam, _otherTeam})
        for (model::BasePlayerData* p : team->fieldPlayers())
            if (!p->headName().empty()) registerHead(p->headName(), p->headName());
    view::MatchArt::registerPitch(field());
    view::MatchArt::registerBall();
    view::MatchArt::registerControls();
    for (const char* name : {"starIcon", "gkIcon"})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    if (!assets.isRegistered(TEXT_FIELDS))
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    assets.registerSkinnedObject(std::make_unique<ScorePanelSkin>(), ScorePanelSkin::ART_NAME);
    assets.registerDisplayObject(platform::SymbolLibrary::create(ScorePanelSkin::BACKGROUND),
                                 ScorePanelSkin::BACKGROUND);
    for (const char* name : {"autoOff", "autoOn"})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    assets.registerSkinnedObject(std::make_unique<BigScorePanelSkin>(), BigScorePanelSkin::ART_NAME);
    assets.registerSkinnedObject(std::make_unique<GoldWonSkin>(), GoldWonSkin::ART_NAME);
    assets.registerDisplayObject(platform::SymbolLibrary::create(BigScorePanelSkin::BACKGROUND),
                                 BigScorePanelSkin::BACKGROUND);
    registerSupplements();
    // The messages are created as a group, so _kickOff stands for all six here; the inner test
    // still allows a single one to be null.
    if (_kickOff)
        for (Message* m : {_kickOff, _goalM, _halfM, _winM, _loseM, _drawM})
            if (m) m->loadAssets();
    loadExtraAssets();
    // Has to stay last: loading starts with what the steps above have registered, including the
    // mode's extra art.
    launchAssetLoading();
}

void GameScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

// One skin per body colour among the field players, one for the keeper, in the home kit.
void GameScreen::registerMyTeam() {
    // The same kit must be used wherever this team is drawn, so registerSupplements() asks for it
    // again for the portraits and the result figures.
    auto kit = controller::PlayerSkinner::homeKit(*_myTeam);
    for (model::BasePlayerData* p : _myTeam->fieldPlayers())
        view::MatchArt::registerFigure(*gameplay::ViewFactory::fieldFigure(*p, false),
                                       kit.shirt.toColorTransform(), kit.shortColor.toColorTransform(),
                                       p->colorBody());
    // The keeper wears one colour for both shirt and shorts. A team without a keeper passes here,
    // but keeperRecord() refuses it when the teams are created.
    if (model::BasePlayerData* k = _myTeam->keeper())
        view::MatchArt::registerFigure(*gameplay::ViewFactory::keeperFigure(*k, false),
                                       kit.keeper.toColorTransform(), kit.keeper.toColorTransform(),
                                       k->colorBody());
}

// The visitor changes kit when the home shirts clash.
void GameScreen::registerOtherTeam() {
    // The opponent's kit depends on both teams, so it cannot be computed from the visitor alone.
    // The portraits use the same call and so match the figures on the pitch.
    auto kit = controller::PlayerSkinner::opponentKit(*_myTeam, *_otherTeam);
    for (model::BasePlayerData* p : _otherTeam->fieldPlayers())
        view::MatchArt::registerFigure(*gameplay::ViewFactory::fieldFigure(*p, true),
                                       kit.shirt.toColorTransform(), kit.shortColor.toColorTransform(),
                                       p->colorBody());
    if (model::BasePlayerData* k = _otherTeam->keeper())
        view::MatchArt::registerFigure(*gameplay::ViewFactory::keeperFigure(*k, true),
                                       kit.keeper.toColorTransform(), kit.keeper.toColorTransform(),
                                       k->colorBody());
}

void GameScreen::registerHead(const std::string& symbol, const std::string& name) {
    auto& assets = view::AssetsManager::instance();
    // The first registration of a name wins, so players with the same head share one image. A
    // symbol the library lacks is skipped and leaves the name unregistered.
    if (assets.isRegistered(name) || !platform::SymbolLibrary::has(symbol)) return;
    auto head = platform::SymbolLibrary::create(symbol);
    head->setScale(0.5);
    assets.registerDisplayObject(std::move(head), name);
}

// The selector ring in one colour and the edge arrow of that colour. The ring is drawn green with
// its outline; another colour tints it solid.
void GameScreen::initSelector(uint32_t color, const std::string&) {
    auto& assets = view::AssetsManager::instance();
    // The colour becomes part of the name in decimal: 0x00FF00 gives the suffix 65280 and 0xFF0000
    // gives 16711680. Code that asks for a ring or an arrow has to build the name in the same way.
    std::string selector = SELECTOR + std::to_string(color);
    std::string arrow = ARROW_HINT + std::to_string(color);
    auto ring = platform::SymbolLibrary::create(SELECTOR + std::to_string(GREEN));
    // Multipliers of 0 drop the drawn red, green and blue, alpha keeps its 1, and the offsets add
    // the wanted colour. For 0xFF0000 they are 255, 0 and 0, so each visible pixel of the ring
    // turns plain red.
    if (color != GREEN)
        ring->setColorTransform({0, 0, 0, 1, static_cast<double>((color >> 16) & 0xff),
                                 static_cast<double>((color >> 8) & 0xff), static_cast<double>(color & 0xff),
                                 0});
    assets.registerDisplayObject(std::move(ring), selector);
    // Unlike the ring, the arrow is not tinted: the library needs a symbol of its own for each
    // colour.
    assets.registerDisplayObject(platform::SymbolLibrary::create(arrow), arrow);
}

void GameScreen::registerSupplements() {
    for (const model::UserTeamData* team : {_myTeam, _otherTeam})
        if (model::BasePlayerData* k = team->keeper(); k && !k->headName().empty())
            registerHead(k->headName(), k->headName());
    PauseScreen::registerAssets();
    OptionsPopup::registerAssets();
    auto& assets = view::AssetsManager::instance();
    for (const char* name : {GoldWonPanel::BALANCE, GoldWonPanel::PISTON, GoldWonPanel::BACKGROUND,
                             GoldWonPanel::FALLING, GoldWonPanel::BOUNCING})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    const auto homeKit = controller::PlayerSkinner::homeKit(*_myTeam);
    // The prefix keeps the two teams' portraits apart under different names; showScorer() has to
    // pass the same prefix to find them.
    PortraitPanel::registerTeam(*_myTeam, "", homeKit);
    PortraitPanel::registerTeam(*_otherTeam, PortraitPanel::AWAY,
                                controller::PlayerSkinner::opponentKit(*_myTeam, *_otherTeam));
    // The results and their popups show the user's hired players as figures in the home kit.
    for (const auto& p : _myTeam->players())
        if (p && p->contractsCount() > 0) PlayerAsset::registerBody(*p, homeKit.shirt, homeKit.shortColor);
    // Badges are keyed by team id, for example an id of "t7" gives "t7_badge". finalWhistle()
    // builds the same key for the winner's logo; a team without a badge or a drawn symbol gets no
    // entry.
    for (const model::UserTeamData* team : {_myTeam, _otherTeam})
        if (const model::Badge* b = team->badgeClass(); b && platform::SymbolLibrary::has(b->art))
            assets.registerDisplayObject(platform::SymbolLibrary::create(b->art), team->id() + "_badge");
    // The letters are shared by the messages and are unregistered again in quit() and
    // releaseMatch().
    Message::registerLetters();
}

// --- build-up ---

void GameScreen::setAmbient(double fade) {
    if (kw::SoundManager::exists()) controller::Ambient::stopMenuAmbient(fade);
}

void GameScreen::init() {
    auto& assets = view::AssetsManager::instance();
    const double W = stageWidth(), H = stageHeight(), s = view::AssetsManager::scale;
    // Holds until startScreenHidden(), so a tap on the score panel cannot open the pause menu
    // during the intro.
    _canPause = false;
    if (!_engineSounds) _engineSounds = std::make_unique<EngineSounds>();

    // The banner of replays.
    _pressBg = addChild(std::make_unique<platform::Sprite>());
    auto* bg = _pressBg->addChild(assets.createImage("MessageBg"));
    bg->setWidth(W);
    bg->setHeight(BANNER_HEIGHT);
    // The text is laid out in unscaled units and then scaled up. With a stage 960 wide and s = 2
    // the field is 480 wide and covers 960 on screen, so the caption stays centred on the banner.
    if (view::CachedTextField* style = buttonStyle()) {
        auto copy = style->clone();
        copy->setWidth(W / s);
        copy->setHeight(BANNER_HEIGHT / s);
        copy->setScale(s);
        copy->setPosition(0, 0);
        if (auto text = copy->flattenCopy(kw::_("Touch to continue")))
            _touchTf = _pressBg->addChild(std::move(text));
    }
    _pressBg->setY(H - BANNER_HEIGHT);
    _pressBg->setVisible(false);
    // The banner takes no touches itself; the stage listener below is what ends a replay.
    _pressBg->setTouchable(false);

    // The last good ball position, which enterFrameHandler() falls back on when a coordinate is
    // not a number.
    _previousBallPos = math::Vector2D();
    _collisionChecker = std::make_unique<physic::CollisionChecker>();

    // Built early but added to the stage further down, after the hints and the controls, because
    // the order of adding is the drawing order.
    auto panel =
        std::make_unique<ScorePanel>(assets.getSkinnedObjectAs<ScorePanelSkin>(ScorePanelSkin::ART_NAME));
    panel->setScale(s);
    panel->setVisible(false);
    panel->init(_session.get(), scoreUser1Name(), scoreUser2Name());
    panel->start();

    _timeoutListener = _session->addEventListener(model::GameSession::GAME_TIMEOUT_EVENT,
                                                  [this](platform::Event&) { gameTimeoutHandler(); });
    _halfTimeListener = _session->addEventListener(model::GameSession::HALF_TIME_EVENT,
                                                   [this](platform::Event&) { halfTimeHandler(); });
    // Started and paused at once, so the match clock stands still through the intro.
    // kickedOffHandler() sets it going at the real kick-off.
    _session->start();
    _session->pause();
    _gameState = SUSPENDED;

    // The ball comes before the ground, which is built on a reference to it.
    _ball = createBall();

    // With five field players this makes 12 rings. createHints() gives 0 to 4 to the user's side
    // and 5 to 9 to the opponents. _pselec holds plain pointers; the views live on the heap, so
    // their addresses survive the growth of the vector.
    for (int i = 0; i < 2 * playersCount() + 2; ++i) {
        _selectorViews.push_back(
            std::make_unique<gameplay::View>(gameplay::View::Kind::IMAGE, SELECTOR + std::to_string(GREEN)));
        _selectorViews.back()->setTouchable(false);
        _pselec.push_back(_selectorViews.back().get());
    }

    _ground =
        std::make_unique<gameplay::Ground>(*_ball, _pselec, field(), playersCount(), ai::Map::factory());
    // The statistics need the pitch's measurements, so this waits until the ground exists.
    _stats->registerGround(
        {_ground->fieldHeight, _ball->collisionRadius(), _ground->body().left, _ground->body().right});
    // The event carries the goal box that was hit. A payload of another type becomes null, which
    // goalScoredHandler() counts as a goal for side 1.
    _goalListener =
        _ground->addEventListener(gameplay::Ground::GOAL_SCORED_EVENT, [this](platform::Event& e) {
            auto* box = std::any_cast<physic::Box*>(&e.data());
            goalScoredHandler(box ? *box : nullptr);
        });
    _ground->scale = groundScale() * s;
    if (auto* root = Screen::root()) {
        _matchView = std::make_unique<view::MatchView>(*_ground, *root);
        // The pitch goes to the bottom of the root, so that panels, hints and controls are drawn
        // over it.
        root->setChildIndex(&_matchView->container(), 0);
    }

    _hintLayer = addChild(std::make_unique<platform::Sprite>());
    _hintLayer->setTouchable(false);
    _controlGui = addChild(createControlGui());
    _scorePanel = addChild(std::move(panel));

    auto banner = std::make_unique<BigScorePanel>(
        assets.getSkinnedObjectAs<BigScorePanelSkin>(BigScorePanelSkin::ART_NAME));
    banner->setScale(s);
    banner->setTouchable(false);
    banner->init(scoreUser1Name(), scoreUser2Name());
    banner->setX(kw::BuiltInGraphics::centred(W, banner->width()));
    _bigScorePanel = addChild(std::move(banner));
    _bigScorePanel->close(false);

    // Points won during the match reach the gold panel through these two events. Without a profile
    // there is nothing to listen to and both ids stay 0.
    if (model::UserSession* user = profile()) {
        _gpListener = user->addEventListener(model::UserSession::GP_UPDATED_EVENT,
                                             [this](platform::Event& e) { gpUpdatedHandler(amountOf(e)); });
        _gpTempListener =
            user->addEventListener(model::UserSession::GP_TEMP_UPDATED_EVENT,
                                   [this](platform::Event& e) { gpTempUpdatedHandler(amountOf(e)); });
    }

    // The ball moves on the animation clock, so pausing the clock freezes it too. releasePitch()
    // has to take it off again before the ball is destroyed.
    clock().add(_ball.get());
    _collisionChecker->addObject(_ball.get());

    // Starts the clock before the slide below is put on it, and arms the score panel's click. It
    // can also show the controls, which is why they are hidden again a few lines down.
    resume();

    // Right-aligned with a part over the edge: a stage 960 wide, a panel 200 wide and s = 1 give
    // 960 - 200 + 45 = 805. It starts just above the top edge and slides down to y 0.
    _scorePanel->setX(W - _scorePanel->width() + SCORE_PANEL_SHIFT * s);
    _scorePanel->setY(-_scorePanel->height());
    platform::Tweener::to(_scorePanel, SCORE_SLIDE, {{"y", 0}}, {.juggler = &clock()});

    setGoldWonPanel();

    _camera = std::make_unique<view::Camera>(*_ground, nullptr, nullptr, W, H);

    _controlGui->setVisible(false);
    // A finger lifted anywhere on the stage ends a running replay. The first touch of the event
    // decides, and outside a replay the listener does nothing.
    _stageTouch = platform::DisplayFramework::instance().stage().addEventListener(
        platform::TouchEvent::TOUCH, [this](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e);
            if (!t || t->touches().empty() || t->touches().front().phase != platform::TouchPhase::Ended)
                return;
            gameplay::ITileMap* map = _ground ? _ground->map() : nullptr;
            if (map && map->recorder() && map->recorder()->running()) stopReplay();
        });
    // Kept apart from the listener that runs the match: hide() leaves this one in place and
    // releaseMatch() removes it, so syncView() has to cope with a view that is already gone.
    _syncListener = platform::NativeStage::instance().addEventListener(
        platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { syncView(); }, SHOW_PRIORITY);

    attachCheats();
    // A session that is already decided goes straight to the results, without an intro or teams.
    if (isFinished()) {
        logStats();
        displayResultPanel();
        pause();
    } else {
        displayIntroScreen();
    }
}

// --- developer cheats ---

const std::vector<const char*>& GameScreen::matchCheats() {
    using C = controller::CheatController;
    static const std::vector<const char*> names = {
        C::CHEAT_WIN_MATCH,     C::CHEAT_ADD_GOAL,  C::CHEAT_ADD_OPPONENT_GOAL, C::CHEAT_FULL_POSSESSION,
        C::CHEAT_NO_POSSESSION, C::CHEAT_END_MATCH, C::CHEAT_LOSE_MATCH,        C::CHEAT_DRAW_MATCH,
        C::CHEAT_SCORE_GOAL,    C::CHEAT_HALT_TIME};
    return names;
}

void GameScreen::attachCheats() {
    // Dropping the old listeners first keeps a second call from answering each cheat twice.
    detachCheats();
    auto& cheats = controller::CheatController::instance();
    for (const char* name : matchCheats()) {
        std::string cheat(name);
        _cheatListeners.push_back(
            cheats.addEventListener(controller::CheatController::getEventName(cheat, true),
                                    [this, cheat](platform::Event&) { onCheat(cheat); }));
    }
}

void GameScreen::detachCheats() {
    // The ids are forgotten even if the controller is gone, since they mean nothing without it.
    if (controller::CheatController::exists())
        for (platform::ListenerId id : _cheatListeners)
            controller::CheatController::instance().removeEventListener(id);
    _cheatListeners.clear();
}

// Makes the clock read as if the full time had passed: with a length of 120000 and the time at
// 500000 the start moves back to 380000. The handler then marks injury time, so the match ends
// through whistle() in a later frame and not here.
void GameScreen::fakeEnd() {
    const auto length = static_cast<uint32_t>(_session->gameTimeout());
    _session->fakeStartTs(model::GameSession::now() - length);
    _session->timer = length;
    gameTimeoutHandler();
}

// A goal straight into the statistics, credited to the second entry of the team's list (its first
// field player) at match time 0.
void GameScreen::cheatGoal(const model::UserTeamData& team, int statsTeam, uint32_t side) {
    const auto ids = team.playerIds();
    // A team with fewer than two ids has no field player to credit, so nothing is recorded.
    if (ids.size() > 1) _stats->addGoal(model::GoalStat(0, ids[1], statsTeam, side));
}

// Full possession reads as 99 % of the match clock, shared by the home side's recorded players.
void GameScreen::cheatPossession(bool full) {
    const auto ids = _stats->registeredPlayers(_statsHome);
    // With a timer at 100000 and four players, each gets 0.99 × 100000 / 4 = 24750. Without
    // players the share is 0, which also avoids the division by zero. When `full` is false each
    // player's time is set to 0.
    const double share = full && !ids.empty() ? 0.99 * _session->timer / static_cast<double>(ids.size()) : 0;
    for (const std::string& id : ids)
        if (model::PlayerStats* p = _stats->playerStats(_statsHome, id))
            p->setPossessionTime(static_cast<int>(share));
}

// Cheats, like the console, are taken only with the developer switch on.
void GameScreen::onCheat(const std::string& name) {
    using C = controller::CheatController;
    if (!controller::BasicCacheAdminPanel::showAdminPanel()) return;
    if (!_session || !_stats || !_ground || !_myTeam || !_otherTeam) return;
    const uint32_t me = playerSide(), them = opponentSide();
    if (name == C::CHEAT_WIN_MATCH || name == C::CHEAT_FULL_POSSESSION || name == C::CHEAT_NO_POSSESSION) {
        _session->addGoal(me, me);
        cheatGoal(*_myTeam, _statsHome, 0);
        // The order matters: cheatPossession(true) computes its shares from the session's timer,
        // so fakeEnd() has to set the full length first. The other two cheats end the match
        // afterwards.
        if (name == C::CHEAT_FULL_POSSESSION) fakeEnd();
        if (name != C::CHEAT_WIN_MATCH) cheatPossession(name == C::CHEAT_FULL_POSSESSION);
        if (name != C::CHEAT_FULL_POSSESSION) fakeEnd();
    } else if (name == C::CHEAT_ADD_GOAL) {
        // Changes the session's score alone; the statistics get no goal and the match goes on.
        _session->addGoal(me, me);
    } else if (name == C::CHEAT_ADD_OPPONENT_GOAL) {
        _session->addGoal(them, me);
    } else if (name == C::CHEAT_END_MATCH) {
        fakeEnd();
    } else if (name == C::CHEAT_LOSE_MATCH) {
        // Each of the ten goals goes into both the session and the statistics, so that the score
        // and the record agree.
        for (int i = 0; i < 10; ++i) {
            _session->addGoal(them, me);
            cheatGoal(*_otherTeam, _statsAway, 1);
        }
        fakeEnd();
    } else if (name == C::CHEAT_DRAW_MATCH) {
        _session->timer = model::GameSession::GAME_TIMEOUT;
        gameTimeoutHandler();
    } else if (name == C::CHEAT_SCORE_GOAL) {
        // Takes the same path as a goal in the upper team's box, with its banners, message and
        // replay.
        goalScoredHandler(_upT ? _upT->goalBox() : nullptr);
    } else if (name == C::CHEAT_HALT_TIME) {
        halfTimeHandler();
    }
    if (_scorePanel) _scorePanel->refresh();
}

std::unique_ptr<gameplay::Ball> GameScreen::createBall() {
    return std::make_unique<gameplay::Ball>(gameplay::ViewFactory::ball(),
                                            gameplay::ViewFactory::ballShadow(), _stats.get());
}

std::unique_ptr<view::ControlGUI> GameScreen::createControlGui() {
    return std::make_unique<view::ControlGUI>();
}

void GameScreen::displayIntroScreen() {
    // The camera runs its demo until startScreenHidden() stops it.
    _camera->launchDemo();
    // From here on the match works on its own copies of the two records. This has to come before
    // the teams are created, because they take their player records from _myTeam and _otherTeam.
    _ownedMyTeam = _myTeam->clone();
    _ownedOtherTeam = _otherTeam->clone();
    _myTeam = _ownedMyTeam.get();
    _otherTeam = _ownedOtherTeam.get();
    // Old entries go first, so the two ids below belong to this match alone.
    _stats->clearTeams();
    _statsHome = _stats->registerTeam(_myTeam->playerIds(), playersCount());
    _statsAway = _stats->registerTeam(_otherTeam->playerIds(), playersCount());

    createTeams();
    // The lower team plays the user's records and the upper team the opponent's, so each player's
    // statistics go to the matching id.
    for (gameplay::Player* p : _downT->allPlayers()) p->statsTeam = _statsHome;
    for (gameplay::Player* p : _upT->allPlayers()) p->statsTeam = _statsAway;
    // Both teams are set up before either receives ENTER, the event that starts the walk-on.
    _upT->init();
    _downT->init();
    _upT->behavior().submit(gameplay::IPhaseMachine::ENTER);
    _downT->behavior().submit(gameplay::IPhaseMachine::ENTER);

    // The recorder replays what is registered here: the ball, then each side's keeper and field
    // players. A ground without a map or a recorder plays without replays.
    if (gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr) {
        rec->registerItem(_ball.get());
        for (gameplay::Team* side : {_upT.get(), _downT.get()}) {
            rec->registerItem(side->keeper());
            for (gameplay::FieldPlayer* p : side->players()) rec->registerItem(p);
        }
    }

    if (displayStartScreen()) {
        if (Screen* start = createStartScreen()) {
            _startScreen = start;
            // Takes one choice from the pre-match screen. The pointer and the listeners are
            // cleared before the choice is acted on, so a second tap finds a different
            // _startScreen and is dropped. An event that is neither start nor quit leads to the
            // team screen.
            auto chose = [this, start](const char* choice) {
                if (_startScreen != start) return;
                for (auto id : _startListeners) start->removeEventListener(id);
                _startListeners.clear();
                _startScreen = nullptr;
                std::string c(choice);
                if (c == START_CLICKED)
                    startScreenHidden();
                else if (c == QUIT_CLICKED)
                    quit();
                else
                    myTeamHandler();
            };
            for (const char* choice : {QUIT_CLICKED, MY_TEAM_CLICKED, START_CLICKED})
                _startListeners.push_back(
                    start->addEventListener(choice, [chose, choice](platform::Event&) { chose(choice); }));
            start->display(false);
            return;
        }
        // No pre-match screen in this mode yet: the walk-on plays out, then the kick-off.
        _awaitingWalkOn = true;
        _walkOnFrames = 0;
        return;
    }
    startScreenHidden();
}

void GameScreen::startScreenHidden() {
    // Cleared first, so that the frame handler does not start the match a second time.
    _awaitingWalkOn = false;
    onStartScreenHidden();
    _canPause = true;
    listenBackground(true);
    _controlGui->setVisible(true);
    if (auto* shoot = _controlGui->shootStick()) shoot->setVisible(true);
    _scorePanel->setVisible(true);
    createHints();
    _controlGui->moveStick()->start();
    _camera->stopDemo();
    _camera->setFocus(_ball.get());
    // These are the events of a goal scored by the upper team, sent here before any goal has
    // fallen. initGame() then sets the teams up for the kick-off.
    _downT->behavior().submit(gameplay::IPhaseMachine::FAIL);
    _upT->behavior().submit(gameplay::IPhaseMachine::GOAL);
    initGame();
}

void GameScreen::createHints() {
    const int n = playersCount();
    const double W = stageWidth(), H = stageHeight();
    // The ranges are inclusive and do not overlap: with n = 5 the user's hints use rings 0 to 4
    // and the opponent's 5 to 9. The hints keep references to the ground and the teams, so
    // releasePitch() resets them first.
    _playerSelector = std::make_unique<view::PlayerHint>(*_hintLayer, &_pselec, 0, n - 1, *_ground, *_downT,
                                                         view::PlayerHint::USER_COLOR, W, H);
    _otherSelector = std::make_unique<view::PlayerHint>(*_hintLayer, &_pselec, n, 2 * n - 1, *_ground, *_upT,
                                                        view::PlayerHint::OPPONENT_COLOR, W, H);
}

void GameScreen::createTeams() {
    // The frame handler is off while the teams are exchanged and comes back at the end, so it does
    // not run with one old and one new team.
    detachFrame();
    if (_upT && _upKicked) _upT->removeEventListener(_upKicked);
    if (_downT && _downKicked) _downT->removeEventListener(_downKicked);
    _upKicked = _downKicked = 0;
    _upT = createUpTeam();
    _downT = createDownTeam();
    // Either side may take the kick-off, so both report to the same handler.
    _upKicked =
        _upT->addEventListener(gameplay::Team::KICKED_OFF, [this](platform::Event&) { kickedOffHandler(); });
    _downKicked = _downT->addEventListener(gameplay::Team::KICKED_OFF,
                                           [this](platform::Event&) { kickedOffHandler(); });
    _frameListener = platform::NativeStage::instance().addEventListener(
        platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { enterFrameHandler(); },
        framePriority());
}

std::unique_ptr<gameplay::Team> GameScreen::createUpTeam() {
    const int n = playersCount();
    // Plain team, steered by the AI, on the upper half.
    return std::make_unique<gameplay::Team>(
        gameplay::Team::UP_FIELD, *_ground, "other_player", n, *_collisionChecker, _otherTeam->formationId(),
        fieldRecords(*_otherTeam, n), keeperRecord(*_otherTeam), false, &ai::MatchAI::instance());
}

std::unique_ptr<gameplay::Team> GameScreen::createDownTeam() {
    const int n = playersCount();
    // Wired to the on-screen controls, which the display tree owns; the team holds a reference to
    // them and is released before them in releasePitch().
    return std::make_unique<gameplay::WiredTeam>(
        gameplay::Team::DOWN_FIELD, *_ground, "player", n, *_collisionChecker, _myTeam->formationId(),
        fieldRecords(*_myTeam, n), keeperRecord(*_myTeam), *_controlGui, &ai::MatchAI::instance());
}

void GameScreen::detachFrame() {
    // An id of 0 means not attached, so repeated calls do nothing.
    if (_frameListener && platform::NativeStage::exists())
        platform::NativeStage::instance().removeEventListener(_frameListener);
    _frameListener = 0;
}

// --- the match ---

void GameScreen::initGame() {
    // Runs before each kick-off: the first one, the one after a replay and the one for the second
    // half. The match clock stays paused until a team reports KICKED_OFF.
    _session->wake();
    playAmbient();
    // Set up and centred again for each kick-off, at the bottom edge of the stage.
    if (_goldWonPanel) {
        _goldWonPanel->init();
        _goldWonPanel->setX(kw::BuiltInGraphics::centred(stageWidth(), _goldWonPanel->width()));
        _goldWonPanel->setY(stageHeight() - _goldWonPanel->height());
    }
    _focusDelay = 0;
    _camera->setFocus(_ball.get());
    // Ends the PERIOD_OUT that whistle() sets; until then goalScored() refuses goals.
    _period = PERIOD_GAME;
    _ground->reset();
    showMessage(_kickOff, [this] { kickOffCompleted(); });
    // Reset first and moved afterwards, so that the ball lies on the centre spot when the teams
    // are set up.
    _ball->reset();
    _ball->translate(_ground->fieldWidth / 2, _ground->fieldHeight / 2);
    _upT->init();
    _downT->init();
    // Each side reads the other's players and formation, so both have to be initialised before
    // this exchange.
    _upT->setOpponents(_downT->allPlayers(), &_downT->playerToAI(), _downT->formation());
    _downT->setOpponents(_upT->allPlayers(), &_upT->playerToAI(), _upT->formation());
    _camera->updateCamera();
    _controlGui->updateHand();
    // initGame() runs several times a match, but the two buttons and their label are made once.
    if (showAutoButton() && !_autoOffBtn) {
        const double s = AUTO_SCALE * view::AssetsManager::scale;
        _autoOffBtn = createAutoButton("autoOff", s);
        _autoOnBtn = createAutoButton("autoOn", s);
        _autoOnBtn->setVisible(false);
        if (view::CachedTextField* style = buttonStyle()) {
            auto copy = style->clone();
            copy->setWidth(_autoOffBtn->width() / s);
            if (auto label = copy->flattenCopy(kw::_("Auto play"))) {
                label->setScale(AUTO_LABEL_SCALE * view::AssetsManager::scale);
                label->setTouchable(false);
                // Centred over the toggle, but never left of the toggle's drawn edge: in the
                // stage's corner a caption wider than the toggle touched the screen's edge.
                const double left = _autoOffBtn->getBounds(this).x;
                // With a toggle at x 6, 60 wide, and a label 80 wide, centring gives 6 + (60 - 80)
                // / 2 = -4, so the label starts at the left bound instead, here 6.
                label->setX(std::max(left, _autoOffBtn->x() + (_autoOffBtn->width() - label->width()) / 2));
                label->setY(10 * s);
                _autoLabel = addChild(std::move(label));
            }
        }
    }
}

// The real start of play: until this event the session and the statistics stand still, even though
// the kick-off message may already be on screen.
void GameScreen::kickedOffHandler() {
    _gameState = PLAYING;
    _stats->resume();
    _ball->refreshBallController();
    _session->resume();
    _upT->behavior().submit(gameplay::IPhaseMachine::PLAY);
    _downT->behavior().submit(gameplay::IPhaseMachine::PLAY);
}

void GameScreen::goalScoredHandler(const physic::Box* box) {
    // A goal in the upper team's box counts for side 0, the lower team. Any other box, or null,
    // counts for side 1.
    goalScored(box && box == _upT->goalBox() ? 0 : 1);
}

bool GameScreen::goalScored(unsigned side) {
    // After the whistle no goal counts until initGame() opens the next period.
    if (_period == PERIOD_OUT) return false;
    if (platform::Sound* s = sound(_level >= ZOMBIE_LEVELS_FROM ? "GoalScoredZ" : "GoalScored"))
        kw::SoundManager::instance().PlaySound(s);
    // Play is suspended, but a PAUSED bit is kept: a goal that arrives while the pause menu is
    // open must not make resumeGame() think there is nothing to leave.
    _gameState = SUSPENDED | (_gameState & PAUSED);
    _session->pause();
    _stats->pause();
    gameplay::Team* conceded = side == 0 ? _upT.get() : _downT.get();
    gameplay::Team* scorer = side == 0 ? _downT.get() : _upT.get();
    conceded->behavior().submit(gameplay::IPhaseMachine::FAIL);
    // The scorers get GOAL when the other side has field players; against an empty side both teams
    // get FAIL.
    scorer->behavior().submit(conceded->players().empty() ? gameplay::IPhaseMachine::FAIL
                                                          : gameplay::IPhaseMachine::GOAL);
    // The statistics may take no goal from the call below. Comparing the counts keeps
    // showScorer(), which reads the last entry, from showing the scorer of an earlier goal.
    size_t goalsBefore = _stats->goals().size();
    _session->addGoal(side, playerSide());
    _stats->goalScoredHandler(side);
    _scorePanel->refresh();
    if (_stats->goals().size() > goalsBefore) showScorer(side);
    // The banners are raised before the message is shown, so the goal message ends up on top.
    showBanners(GOAL_BANNER_MS);
    if (_goalM)
        showMessage(_goalM, [this] {
            // The replay starts when the message has played out, or at once if there is no
            // message.
            goalMessageEnded();
            hideMessage(_goalM);
        });
    else
        goalMessageEnded();
    return true;
}

void GameScreen::goalMessageEnded() {
    // The message can finish after hide() has released the pitch; then there is nothing left to
    // replay.
    if (!_ground) return;
    gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr;
    _camera->setFocus(_ball.get());
    // Stops the live action while the replay runs. It has to come before _evLoop is set below,
    // because pause() stops that loop and clears the handle.
    pause();
    if (!rec) return;
    rec->replay();
    _camera->update(false);
    // The replay's sound handle is kept so that pause() or releaseMatch() can stop it.
    _evLoop = rec->audio;
}

void GameScreen::listenGameTimeout() {
    // Arms the timeout again after gameTimeoutHandler() has removed its listener; while one is
    // attached the call does nothing.
    if (!_session || _timeoutListener) return;
    _timeoutListener = _session->addEventListener(model::GameSession::GAME_TIMEOUT_EVENT,
                                                  [this](platform::Event&) { gameTimeoutHandler(); });
}

void GameScreen::gameTimeoutHandler() {
    // A mode whose end is decided elsewhere ignores its own clock and keeps the listener attached.
    if (!ownClockEndsMatch()) return;
    if (_timeoutListener) _session->removeEventListener(_timeoutListener);
    _timeoutListener = 0;
    // Time being up does not stop play at once: whistle() looks at this flag in the following
    // frames and picks a fitting moment.
    _injuryTime = true;
}

void GameScreen::halfTimeHandler() {
    // The same flag as at full time; whistle() asks isFinished() to tell the two cases apart.
    _injuryTime = true;
}

bool GameScreen::whistle(bool force) {
    // Runs in each live frame and blows once time is up and no goal is being celebrated. A ball
    // inside the holder's own area ends play at once, edges included; a ball outside it waits as
    // long as the ground reports an emergency. `force` skips these tests.
    if (!force) {
        if (!_injuryTime || _ground->goalScored()) return false;
        // If the possessor is not one of the upper team's players, the lower team counts as the
        // holder.
        gameplay::Team* holder = _upT->belongsToTeam(_upT->possessor(true)) ? _upT.get() : _downT.get();
        const platform::Rectangle& area = holder->teamArea();
        const math::Vector2D& b = _ball->position();
        bool inside =
            b.x >= area.x && b.x <= area.x + area.width && b.y >= area.y && b.y <= area.y + area.height;
        if (!inside && _ground->emergency()) return false;
    }
    // From here goalScored() returns false, so nothing can change the score during the walk-off.
    _period = PERIOD_OUT;
    _ground->reset();
    _injuryTime = false;
    if (isFinished())
        finalWhistle();
    else
        halfTimeWhistle();
    return true;
}

// The walk-off under the half-time announcement, then the sides change ends and the second half
// kicks off.
void GameScreen::halfTimeWhistle() {
    // HOME sends both teams off. While the upper team is in that phase, enterFrameHandler() leaves
    // out the collision checks.
    _upT->behavior().submit(gameplay::IPhaseMachine::HOME);
    _downT->behavior().submit(gameplay::IPhaseMachine::HOME);
    _session->pause();
    _stats->pause();
    _gameState = SUSPENDED;
    // Runs when the announcement ends. If the pitch has been released by then, it just puts the
    // message away.
    auto secondHalf = [this] {
        if (!_ground) return hideMessage(_halfM);
        _upT->onHalfTime();
        _downT->onHalfTime();
        initGame();
        hideMessage(_halfM);
    };
    if (_halfM)
        showMessage(_halfM, secondHalf);
    else
        secondHalf();
    // Comes after showMessage(), so the score banner is raised above the announcement.
    showBanners(WHISTLE_BANNER_MS);
    onHalfTime();
}

// The result's announcement, then the record of the match and the results.
void GameScreen::finalWhistle() {
    endGame();
    _stats->pause();
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    // Picks whose colour and badge the result message shows: a win uses `home`, a defeat
    // `visitor`, and _reverseOnResults swaps the two.
    const model::UserTeamData* home = _reverseOnResults ? _otherTeam : _myTeam;
    const model::UserTeamData* visitor = _reverseOnResults ? _myTeam : _otherTeam;
    // Shirt colours are used here as RGB, and this fills in the alpha byte: 0x0000FF becomes
    // 0xFF0000FF.
    auto opaque = [](const model::UserTeamData* t) { return t->homeShirtColor().valueOf() | 0xFF000000u; };
    auto results = [this] {
        // The message may outlive the pitch, in which case the results are not logged or shown
        // from here.
        if (!_ground) return;
        logStats();
        displayResultPanel();
        pause();
    };
    auto music = [](const char* loop) {
        if (kw::SoundManager::exists())
            controller::Ambient::playMenuAmbient(loop, RESULT_MUSIC_FADE, RESULT_MUSIC_VOLUME);
    };
    // Captures the locals by reference, which holds because it runs before this method returns.
    // `results` captures `this` alone, since it is called later, when the message ends.
    auto lose = [&] {
        music("GingleLoseLoop");
        _session->pause();
        _gameState = SUSPENDED;
        showMessage(_loseM, results, opaque(visitor), visitor->id() + "_badge");
    };
    showBanners(WHISTLE_BANNER_MS);
    if (_session->isDraw() && useDraw()) {
        // A user still on level 1 sees a draw announced as a defeat.
        if (user && user->level() == 1) return lose();
        _upT->behavior().submit(gameplay::IPhaseMachine::FAIL);
        _downT->behavior().submit(gameplay::IPhaseMachine::FAIL);
        _session->pause();
        _gameState = SUSPENDED;
        showMessage(_drawM, [this] { handleNotWin(); });
        return;
    }
    // In a mode without draws an even score goes to the opponent. This has to happen before
    // winner() is read below.
    if (!useDraw() && _session->isDraw()) _session->forceWinner(opponentSide());
    bool won = _session->winner() == playerSide();
    // Side 0 is the lower team. With playerSide() 0 a win makes the lower team celebrate and a
    // defeat the upper one; with side 1 it is the other way round.
    gameplay::Team* scorer = won ? (playerSide() == 0 ? _downT.get() : _upT.get())
                                 : (playerSide() == 0 ? _upT.get() : _downT.get());
    gameplay::Team* other = scorer == _upT.get() ? _downT.get() : _upT.get();
    // The camera follows the celebrating side's last player on the ball, if there is one;
    // otherwise it keeps its focus.
    if (!scorer->players().empty())
        if (gameplay::FieldPlayer* last = scorer->players().front()->ballController())
            _camera->setFocus(last);
    scorer->behavior().submit(gameplay::IPhaseMachine::GOAL);
    other->behavior().submit(gameplay::IPhaseMachine::FAIL);
    if (!won) {
        detachCoins();
        return lose();
    }
    if (user) user->incWinGames();
    // whistle() comes before detachCoins(), so points it may pay out still reach the gold panel
    // and the total.
    _session->whistle(playerSide());
    detachCoins();
    music("GingleWinLoop");
    showMessage(_winM, results, opaque(home), home->id() + "_badge");
}

void GameScreen::handleNotWin() {
    if (!_ground) return;
    // The end of a draw, called when its message has finished. As after a win, the coin listeners
    // come off after the session's whistle.
    _session->whistle(playerSide());
    detachCoins();
    logStats();
    displayResultPanel();
}

// --- around the match ---

void GameScreen::showBanners(int timeoutMs) {
    if (_bigScorePanel) {
        // Raised to the top each time, because messages and cards may have been added since.
        setChildIndex(_bigScorePanel, numChildren() - 1);
        _bigScorePanel->updateDisplay(_session.get(), timeoutMs);
    }
    if (_scorePanel) _scorePanel->tweenToTime(timeoutMs);
}

void GameScreen::setGoldWonPanel() {
    auto& assets = view::AssetsManager::instance();
    auto panel =
        std::make_unique<GoldWonPanel>(assets.getSkinnedObjectAs<GoldWonSkin>(GoldWonSkin::ART_NAME));
    panel->setSpeed(1);
    panel->init();
    panel->setScale(view::AssetsManager::scale);
    _goldWonPanel = addChild(std::move(panel));
}

void GameScreen::gpUpdatedHandler(int amount) {
    if (!_goldWonPanel) return;
    _goldWonPanel->setSpeed(1);
    setChildIndex(_goldWonPanel, numChildren() - 1);
    _goldWonPanel->displayGp(amount);
    _goldWonPanel->setVisible(true);
    // A negative amount adds 0. Cast straight to unsigned, -5 would add 4294967291. The running
    // total grows only while the panel exists.
    totalGpWon += static_cast<unsigned>(std::max(0, amount));
}

void GameScreen::gpTempUpdatedHandler(int amount) {
    if (!_goldWonPanel) return;
    // Works like the handler above, but the panel runs at double speed.
    _goldWonPanel->setSpeed(2);
    setChildIndex(_goldWonPanel, numChildren() - 1);
    _goldWonPanel->displayGp(amount);
    _goldWonPanel->setVisible(true);
    totalGpWon += static_cast<unsigned>(std::max(0, amount));
}

void GameScreen::detachCoins() {
    if (model::UserSession* user = profile()) {
        if (_gpListener) user->removeEventListener(_gpListener);
        if (_gpTempListener) user->removeEventListener(_gpTempListener);
    }
    // Cleared even without a profile, so the ids cannot be used on another user later.
    _gpListener = _gpTempListener = 0;
}

// The scorer's portrait slides up at the bottom left with his name beside it, for a moment.
void GameScreen::showScorer(unsigned side) {
    if (_stats->goals().empty()) return;
    const model::GoalStat& goal = _stats->goals().back();
    const model::UserTeamData* team = side == 0 ? _myTeam : _otherTeam;
    const model::BasePlayerData* scorer = nullptr;
    // The scorer is looked up among the scoring side's field players. If the recorded id belongs
    // to none of them, no card is shown.
    for (model::BasePlayerData* p : team->fieldPlayers())
        if (p->id() == goal.playerId) scorer = p;
    if (!scorer) return;
    // Goals can follow quickly, so the previous card, its timer and its tweens go before the new
    // card is built.
    removeScorer();
    const double s = view::AssetsManager::scale, H = stageHeight();
    auto portrait = std::make_unique<PortraitPanel>(*scorer, *team, side == 0 ? "" : PortraitPanel::AWAY);
    portrait->setScale(SCORER_PORTRAIT_SCALE * s);
    portrait->setTouchable(false);
    portrait->setX(5 * s);
    // Starts just below the bottom edge and slides up by its own height.
    portrait->setY(H);
    _scorerCard = addChild(std::move(portrait));
    platform::Tweener::to(_scorerCard, 0.5, {{"y", H - _scorerCard->height()}});
    auto* skin = view::AssetsManager::instance().getSkinnedObjectAs<ScorePanelSkin>(ScorePanelSkin::ART_NAME);
    if (skin && skin->_scoreGoalTf) {
        auto copy = skin->_scoreGoalTf->clone();
        // Two lines when there is a first name, otherwise the name alone.
        std::string text =
            scorer->firstName().empty() ? scorer->name() : scorer->firstName() + "\n" + scorer->name();
        if (auto name = copy->flattenCopy(text)) {
            name->setTouchable(false);
            name->setScale(2 * s);
            name->setX(_scorerCard->x() + _scorerCard->width() - 30 * s);
            name->setY(H - 10 * s - name->height());
            name->setAlpha(0);
            _scorerName = addChild(std::move(name));
            // The delay equals the portrait's slide, so the name fades in once the portrait has
            // arrived.
            platform::Tweener::to(_scorerName, 0.5, {{"alpha", 1}}, {.delay = 0.5});
        }
    }
    if (platform::NativeStage::exists())
        _scorerTimer = platform::NativeStage::instance().timers().setTimeout(SCORER_CARD_MS, [this] {
            // The timer has fired, so its id is dropped and removeScorer() will not clear it.
            _scorerTimer = 0;
            for (platform::DisplayObject* part : {_scorerCard, _scorerName}) {
                if (!part) continue;
                platform::Tweener::to(part, 0.5, {{"alpha", 0}}, {.onComplete = [this, part] {
                                          // The part is removed only if it is still the current
                                          // card or name. The member is set to null first, so that
                                          // it does not point at a destroyed object.
                                          if (part == _scorerCard || part == _scorerName) {
                                              if (part == _scorerCard) _scorerCard = nullptr;
                                              if (part == _scorerName) _scorerName = nullptr;
                                              part->removeFromParent(true);
                                          }
                                      }});
            }
        });
}

void GameScreen::removeScorer() {
    // The timer goes first, then the tweens, then the objects: both the timer and the tweens hold
    // plain pointers to the parts and would otherwise reach them after they are gone.
    if (_scorerTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_scorerTimer);
    _scorerTimer = 0;
    for (platform::DisplayObject** part : {&_scorerCard, &_scorerName}) {
        if (!*part) continue;
        platform::Tweener::killTweensOf(*part);
        (*part)->removeFromParent(true);
        *part = nullptr;
    }
}

// The quick game's record: the profile's counters, saved, and the analytics event.
void GameScreen::logStats() {
    // The profile is counted and saved even when there is no logger.
    if (model::UserSession* user = profile()) {
        user->incQuickGamePlayed();
        user->save();
    }
    if (!controller::ActionLogger::exists()) return;
    const auto& sc = _session->scores();
    // Seen from the session's HOME side: 1 for its win, -1 for its defeat, 0 for a draw. The score
    // reads like "3-1", with side 0 first.
    int result = _session->isDraw() ? 0 : (_session->winner() == model::GameSession::HOME ? 1 : -1);
    controller::ActionLogger::instance().logEvent(
        END_QUICK_GAME, {{"result", result},
                         {"score", std::to_string(sc[0]) + "-" + std::to_string(sc[1])},
                         {"visitor_team_name", _otherTeam ? _otherTeam->name() : std::string()}});
}

Screen* GameScreen::createEndScreen() {
    return endScreenFactory() ? endScreenFactory()(*this) : nullptr;
}

Screen* GameScreen::endScreen() const {
    // The results can be destroyed while this screen lives on. The expired life token then gives
    // null instead of a dangling pointer.
    return _endScreenLife.expired() ? nullptr : _endScreen;
}

void GameScreen::displayResultPanel() {
    // The match is over, so neither a tap nor a move to the background may open the pause menu
    // over the results.
    _canPause = false;
    listenBackground(false);
    // Listeners of an earlier result screen go first, so that _endListeners holds just the three
    // added below.
    detachEndScreen(true);
    _endScreen = createEndScreen();
    if (_endScreen) {
        _endScreenLife = _endScreen->handle();
        // The order of the three matters: detachEndScreen() takes listeners off from the front,
        // and the last one added is the team button's.
        _endListeners.push_back(
            _endScreen->addEventListener(RETRY_CLICKED, [this](platform::Event&) { rPanelOkHandler(); }));
        _endListeners.push_back(_endScreen->addEventListener(
            CONTINUE_CLICKED, [this](platform::Event&) { rPanelOkCancelHandler(); }));
        _endListeners.push_back(
            _endScreen->addEventListener(MY_TEAM_CLICKED, [this](platform::Event&) { myTeamHandler(); }));
        _endScreen->display(false);
    }
    // Sent in modes without an end screen too; the payload is then null.
    dispatchEventWith(RESULT_EVENT, _endScreen);
}

// Retry and continue leave their listeners first: the results send their choice twice.
void GameScreen::detachEndScreen(bool all) {
    Screen* shown = endScreen();
    // A partial detach takes the count from three to two. That lower count is what makes
    // rPanelOkHandler() and rPanelOkCancelHandler() ignore a second choice.
    size_t keep = all ? 0 : 2;
    while (_endListeners.size() > keep) {
        platform::ListenerId id = _endListeners.front();
        _endListeners.erase(_endListeners.begin());
        if (shown) shown->removeEventListener(id);
    }
    if (all) {
        _endScreen = nullptr;
        _endScreenLife.reset();
    }
}

void GameScreen::rPanelOkHandler() {
    // Fewer than three listeners means that a choice has already been taken.
    if (_endListeners.size() < 3) return;
    detachEndScreen(false);
    hide();
    nextMatch();
}

void GameScreen::rPanelOkCancelHandler() {
    if (_endListeners.size() < 3) return;
    detachEndScreen(false);
    quit();
}

void GameScreen::myTeamHandler() {
    // hide() releases the ground, so a second call finds it null and returns. The target runs
    // before hide(), while the match is still up.
    if (!_ground) return;
    if (myTeamTarget()) myTeamTarget()(*this);
    hide();
}

void GameScreen::restart() {
    hide();
    nextMatch();
}

void GameScreen::quit() {
    hide();
    Message::unregisterLetters();
    // Called last, so the target takes over from a match that has already been hidden.
    if (quitTarget()) quitTarget()(*this);
}

void GameScreen::endGame() {
    _ground->disabled = true;
}

bool GameScreen::downPhaseIsGame() const {
    return _downT && _downT->behavior().current().isGame();
}

void GameScreen::enterFrameHandler() {
    // The pitch can be released between two frames; without it there is nothing to run.
    if (!_ground || !_upT || !_downT) return;
    if (_awaitingWalkOn && walkOnDone()) startScreenHidden();
    frameStep("controls");
    _controlGui->active = downPhaseIsGame();
    frameStep("recorder");
    gameplay::Recorder* rec = _ground->map() ? _ground->map()->recorder() : nullptr;
    // Read before the recorder advances, so the frame in which a replay ends is still handled as a
    // replay frame and the check further down sees the end.
    bool replaying = rec && rec->running();
    if (rec) rec->advanceTime(_downT->userPl(), _upT->userPl(), downPhaseIsGame());
    if (replaying) {
        frameStep("replay");
        showTouchToContinue();
        // Marks the session as replaying. stopReplay() relies on it, and the first live frame
        // afterwards uses it to call replayEnded() once.
        _session->live = false;
        _ground->onReplay(tweenNamesActivated());
        _scorePanel->replay();
        if (!_auto) {
            if (_playerSelector) _playerSelector->update(false, rec->selecDown, showArrowHints());
            if (_otherSelector) _otherSelector->update(false, rec->selecUp, showArrowHints());
        }
        _camera->update(true);
        if (!rec->running()) runReplayEnd();
        return;
    }
    if (!_session->live) replayEnded();
    _session->live = true;
    hideTouchToContinue();
    frameStep("whistle");
    // With the clock paused, whistle() is not even asked, so time cannot run out behind the pause
    // menu. When it does blow, the rest of the frame is left out because the ground has just been
    // reset.
    if (clock().paused() || whistle()) {
        if (tweenNamesActivated()) _ground->resetNamesVisibility();
        return;
    }
    frameStep("ground");
    _ground->update();
    // Handlers called from the ground's update may take the match down, so the members are tested
    // again before the teams use them.
    if (!_ground || !_upT) return;
    frameStep("up");
    _upT->update();
    frameStep("down");
    _downT->update();
    if (tweenNamesActivated()) _ground->updateNames(playerNamesRay());
    frameStep("markers");
    bool arrows = showArrowHints() && !_auto;
    if (_playerSelector) _playerSelector->update(true, nullptr, arrows, _auto, _ground->goalScored());
    if (_otherSelector) _otherSelector->update(true, nullptr, arrows);
    // A coordinate that is not a number is replaced by last frame's, each axis by itself. With x
    // broken, y 120 and a previous position of (300, 118), the ball goes to (300, 120). This runs
    // before the camera reads the position.
    math::Vector2D at = _ball->position();
    bool fixX = std::isnan(at.x), fixY = std::isnan(at.y);
    if (fixX || fixY) _ball->translate(fixX ? _previousBallPos.x : at.x, fixY ? _previousBallPos.y : at.y);
    frameStep("camera");
    _camera->update(true);
    _previousBallPos.set(_ball->position().x, _ball->position().y);
    // Counts the frames after a goal. With a limit of 30 the camera moves to the scorer on the
    // 31st frame; -1 then marks it as done until initGame() sets it back to 0.
    if (_ground->goalScored() && _focusDelay != -1) {
        ++_focusDelay;
        if (_focusDelay > GOAL_FOCUS_FRAMES) {
            bool up = !_upT->players().empty() &&
                      _upT->behavior().current().type() == gameplay::IPhaseMachine::GOAL;
            gameplay::Team* side = up ? _upT.get() : _downT.get();
            if (!side->players().empty())
                if (gameplay::FieldPlayer* last = side->players().front()->ballController())
                    _camera->setFocus(last);
            _focusDelay = -1;
            // Ends the recording at this point, shortly after the goal.
            if (rec) rec->cut();
        }
    }
    frameStep("collisions");
    // During the walk-off the players are allowed to pass through each other.
    if (_upT->behavior().current().type() != gameplay::IPhaseMachine::HOME) _collisionChecker->update();
    frameStep("clock");
    _session->update(_stats.get(), _statsHome);
    // The map was filled for this frame's positions, so it is marked as stale for the next one.
    if (gameplay::ITileMap* map = _ground->map()) map->setUpToDate(false);
}

// The walk-on has played out once nobody moves any more.
bool GameScreen::walkOnDone() {
    ++_walkOnFrames;
    // The upper limit starts the match even if somebody keeps moving. The lower limit is needed
    // because the players may still stand at the very beginning, which would look like a finished
    // walk-on. Keepers are not tested.
    if (_walkOnFrames >= WALK_ON_MAX_FRAMES) return true;
    if (_walkOnFrames < WALK_ON_MIN_FRAMES) return false;
    for (gameplay::Team* side : {_upT.get(), _downT.get()})
        for (gameplay::FieldPlayer* p : side->players())
            if (math::Vector2D::length(p->velocity().x, p->velocity().y) > WALK_ON_REST_SPEED) return false;
    return true;
}

void GameScreen::runReplayEnd() {
    _ground->reset();
    // Remembers whether time was already up before the goal's replay. If so, there is no new
    // kick-off and the next live frame can go to the whistle.
    bool pending = _injuryTime;
    if (!_injuryTime && !_session->isInExtraTime()) initGame();
    // The goal itself may have decided the match, for example when it ends on a goal. Injury time
    // is then set, so that whistle() closes it in the usual way.
    if (!pending && ownClockEndsMatch()) _injuryTime = isFinished();
    resume();
}

void GameScreen::stopReplay() {
    // `live` is false only during a replay, so a touch in normal play does nothing.
    if (!_session || _session->live) return;
    gameplay::Recorder* rec = _ground && _ground->map() ? _ground->map()->recorder() : nullptr;
    if (rec) rec->skip();
    runReplayEnd();
}

void GameScreen::showTouchToContinue() {
    // Runs in each replay frame; the flag keeps it from raising the banner and starting the blink
    // again.
    if (_touchToContinueDisplayed || !_pressBg) return;
    _touchToContinueDisplayed = true;
    setChildIndex(_pressBg, numChildren() - 1);
    _pressBg->setVisible(true);
    // The scorer's card stands on the banner, so that his name still reads.
    for (platform::DisplayObject* part : {_scorerCard, _scorerName}) {
        if (!part) continue;
        const auto b = part->getBounds(this);
        const double over = b.y + b.height - _pressBg->y();
        // With the banner at y 580 and a card whose lower edge is at 640, the overlap is 60 and
        // the card moves up by 60. A card that is already above the banner stays where it is.
        if (over > 0) part->setY(part->y() - over);
    }
    if (_touchTf) {
        _touchTf->setAlpha(BLINK_ALPHA);
        // Blinks without end, so hideTouchToContinue() and releaseMatch() have to kill the tween.
        platform::Tweener::to(_touchTf, BLINK_SECONDS, {{"alpha", 1}}, {.repeat = -1, .yoyo = true});
    }
}

void GameScreen::hideTouchToContinue() {
    if (!_touchToContinueDisplayed) return;
    _touchToContinueDisplayed = false;
    if (_pressBg) _pressBg->setVisible(false);
    if (_touchTf) {
        platform::Tweener::killTweensOf(_touchTf);
        _touchTf->setAlpha(1);
    }
}

void GameScreen::pause() {
    // Resetting the channels matters as much as stopping them: an empty _snd tells playAmbient()
    // to start the crowd loop again.
    for (auto* channel : {&_snd, &_ev}) {
        if (*channel) (*channel)->stop();
        channel->reset();
    }
    if (_evLoop >= 0) gameplay::MatchSounds::stop(_evLoop);
    _evLoop = -1;
    // While paused, the score panel takes no clicks; resume() puts the listener back.
    if (_scorePanel && _scoreClick) _scorePanel->removeEventListener(_scoreClick);
    _scoreClick = 0;
    // Stops the animations only. The session and the statistics are paused by the callers that
    // need it, such as displayPauseMenu().
    clock().pause();
    if (_controlGui) _controlGui->setVisible(false);
}

void GameScreen::resume() {
    playAmbient();
    clock().resume();
    if (_controlGui) {
        // On level 1 the controls are shown even with auto play on.
        bool levelOne = model::Cache::exists() && model::Cache::instance().user() &&
                        model::Cache::instance().user()->level() == 1;
        _controlGui->setVisible(levelOne || !_auto);
    }
    // Tested first, because resume() can run twice in a row and a second listener would answer
    // each tap twice.
    if (_scorePanel && !_scoreClick)
        _scoreClick = _scorePanel->addEventListener(ScorePanel::EVENT_CLICK,
                                                    [this](platform::Event& e) { backClickedHandler(e); });
}

void GameScreen::playAmbient() {
    if (!kw::SoundManager::exists()) return;
    // Levels 31 to 40 have the Z crowd sounds; from 41 on the ordinary ones play again.
    bool zombie = _level >= ZOMBIE_LEVELS_FROM && _level <= 40;
    auto& sounds = kw::SoundManager::instance();
    // The first call starts the endless crowd sound. While that loop is running, a further call
    // plays the tense sound once on top of it and replaces one that is still sounding.
    if (!_snd) {
        if (platform::Sound* s = sound(zombie ? "AmbientContinuZ" : "AmbientContinu"))
            _snd = sounds.PlaySound(s, 0, kw::SoundManager::LOOP_FOREVER, AMBIENT_VOLUME);
        return;
    }
    if (_ev) _ev->stop();
    _ev.reset();
    if (platform::Sound* s = sound(zombie ? "AmbientTenseZ" : "AmbientTense")) _ev = sounds.PlaySound(s);
}

platform::Image* GameScreen::createAutoButton(const std::string& name, double scale) {
    auto* image = addChild(view::AssetsManager::instance().createImage(name));
    image->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onAutoTouched(e); });
    image->setName(name);
    image->setScale(scale);
    // Both toggle images get the same place, and one of them is hidden at any time.
    image->setPosition(10 * scale, 40 * scale);
    return image;
}

void GameScreen::onAutoTouched(platform::Event& event) {
    auto* t = platform::TouchEvent::from(event);
    if (!t || !_autoOffBtn || !_autoOnBtn) return;
    // Reacts when a finger goes down on either image; moves and releases are ignored.
    if (!t->getTouch(_autoOffBtn, platform::TouchPhase::Began) &&
        !t->getTouch(_autoOnBtn, platform::TouchPhase::Began))
        return;
    if (platform::Sound* s = sound("ButtonHit")) kw::SoundManager::instance().PlaySound(s);
    bool on = !_autoOnBtn->visible();
    _autoOnBtn->setVisible(on);
    _autoOffBtn->setVisible(!on);
    _auto = on;
    // Auto play goes to whichever side is wired to the controls, the lower one first. The cast
    // gives null for a plain team or for none.
    if (auto* wired = dynamic_cast<gameplay::WiredTeam*>(_downT.get()))
        wired->setAuto(_auto);
    else if (auto* up = dynamic_cast<gameplay::WiredTeam*>(_upT.get()))
        up->setAuto(_auto);
    // The markers are cleared once here, because the frame handler passes auto play on to them and
    // shows no arrows while it is on.
    if (_auto) {
        if (_playerSelector) _playerSelector->resetSelectors();
        if (_otherSelector) _otherSelector->resetSelectors();
    }
    if (_controlGui) _controlGui->setVisible(!_auto);
    // Keeps the tap from travelling on to listeners further up.
    event.stopPropagation();
}

// Unlike other screens' back, the score panel stays armed: every tap may pause.
void GameScreen::backClickedHandler(platform::Event&) {
    // Off during the intro and on the results.
    if (!_canPause) return;
    if (platform::Sound* s = sound("ButtonHit")) kw::SoundManager::instance().PlaySound(s);
    displayPauseMenu();
}

platform::EventDispatcher* GameScreen::backKeyTarget() const {
    // The back key acts on the score panel, whose click opens the pause menu.
    return _scorePanel;
}

void GameScreen::onBackground() {
    // While play is suspended, such as before a kick-off or after a goal, going to the background
    // opens no menu.
    if (_gameState & PLAYING) displayPauseMenu();
}

void GameScreen::listenBackground(bool on) {
    if (!platform::NativeStage::exists()) {
        _deactivateListener = 0;
        return;
    }
    auto& stage = platform::NativeStage::instance();
    // The id shows the current state, so asking twice for the same state changes nothing.
    if (on && !_deactivateListener) {
        _deactivateListener = stage.addEventListener(platform::NativeStage::DEACTIVATE,
                                                     [this](platform::Event&) { onBackground(); });
    } else if (!on && _deactivateListener) {
        stage.removeEventListener(_deactivateListener);
        _deactivateListener = 0;
    }
}

std::string GameScreen::pauseTitle() const {
    return kw::_("game paused");
}

Screen* GameScreen::displayPauseMenu(bool showInterface) {
    // One menu at a time; a second request returns null.
    if (_gameState & PAUSED) return nullptr;
    bool suspended = _gameState & SUSPENDED;
    // Play that was already suspended had its clocks stopped earlier. They are left alone and the
    // SUSPENDED bit is kept, so that resumeGame() does not start them.
    if (!suspended) {
        if (_session) _session->pause();
        if (_stats) _stats->pause();
    }
    // PLAYING becomes PAUSED, and SUSPENDED becomes PAUSED with SUSPENDED. resumeGame() turns
    // these back into PLAYING and SUSPENDED.
    _gameState = PAUSED | (suspended ? SUSPENDED : 0u);
    pause();
    auto* menu = Screen::create<PauseScreen>(this, showInterface, showRetryButton(), pauseTitle());
    menu->display(false);
    return menu;
}

void GameScreen::resumeGame() {
    // Nothing to leave: a stray resume must not restart a replay's stopped clock.
    if (!(_gameState & PAUSED)) return;
    if ((_gameState & PAUSED) && !(_gameState & SUSPENDED)) {
        _gameState = PLAYING;
        if (_session) _session->resume();
        if (_stats) _stats->resume();
    } else if (!(_gameState & PLAYING)) {
        _gameState = SUSPENDED;
    }
    resume();
}

void GameScreen::syncView() {
    // The view is null after releasePitch(), while this listener may still be attached.
    if (_matchView) _matchView->sync();
}

void GameScreen::hide() {
    _assetsRegistered = false;
    // Frames, cheats, kick-offs and touches are cut off first, so that none of them reaches the
    // match while it is being taken apart.
    detachFrame();
    detachCheats();
    for (auto [team, id] : {std::pair{_upT.get(), &_upKicked}, std::pair{_downT.get(), &_downKicked}}) {
        if (team && *id) team->removeEventListener(*id);
        *id = 0;
    }
    if (_stageTouch && platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().stage().removeEventListener(_stageTouch);
    _stageTouch = 0;
    detachCoins();
    // The score panel stays on this screen for the results, so it is cleared but not released
    // here.
    if (_scorePanel) _scorePanel->clear();
    if (_session) {
        _session->pause();
        if (_timeoutListener) _session->removeEventListener(_timeoutListener);
        if (_halfTimeListener) _session->removeEventListener(_halfTimeListener);
    }
    _timeoutListener = _halfTimeListener = 0;
    listenBackground(false);
    pause();
    // Whatever still runs on the animation clock goes: players, ball, the scheduler clock, clips.
    if (platform::DisplayFramework::exists()) {
        // pause() above stopped the shared clock. It is set running again, because other screens
        // use it too, and then emptied.
        clock().resume();
        clock().purge();
    }
    Screen::hide();
    // Last, because the steps above still use the teams, the clock and the panels.
    releasePitch();
}

void GameScreen::dispose() {
    if (isDisposed()) return;
    // Before the base class, because the release still works with the child panels through plain
    // pointers.
    releaseMatch();
    Screen::dispose();
}

// The pitch and everything on it; the session, the records and the panels stay for the results.
void GameScreen::releasePitch() {
    removeScorer();
    // The hints go before the rings, the ground and the teams they refer to.
    _playerSelector.reset();
    _otherSelector.reset();
    if (_camera) _camera->dispose();
    _camera.reset();
    if (platform::DisplayFramework::exists()) {
        // The clock holds a plain pointer to the ball, so it has to let go before the ball is
        // destroyed.
        if (_ball) clock().remove(_ball.get());
        clock().resume();
    }
    // The teams are disposed before the ground they stand on, and the ball goes after the ground,
    // which was built on a reference to it.
    if (_upT) _upT->dispose();
    if (_downT) _downT->dispose();
    if (_collisionChecker) _collisionChecker->clear();
    if (_matchView) _matchView->dispose();
    _matchView.reset();
    if (_ground) _ground->dispose();
    _ground.reset();
    _upT.reset();
    _downT.reset();
    if (_ball) _ball->dispose();
    _ball.reset();
    _selectorViews.clear();
    // These pointers lead into _selectorViews, so the two lists are emptied together.
    _pselec.clear();
}

void GameScreen::releaseMatch() {
    // Both dispose() and the destructor come here; the work is done once.
    if (_released) return;
    _released = true;
    detachFrame();
    detachCheats();
    bool staged = platform::NativeStage::exists();
    if (staged) {
        auto& native = platform::NativeStage::instance();
        if (_syncListener) native.removeEventListener(_syncListener);
    }
    _syncListener = 0;
    listenBackground(false);
    if (_stageTouch && platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().stage().removeEventListener(_stageTouch);
    _stageTouch = 0;
    // The start screen may outlive the match, and its listeners call back into this object.
    if (_startScreen) {
        for (auto id : _startListeners) _startScreen->removeEventListener(id);
        _startListeners.clear();
        _startScreen = nullptr;
    }
    for (auto* channel : {&_snd, &_ev}) {
        if (*channel) (*channel)->stop();
        channel->reset();
    }
    if (_evLoop >= 0) gameplay::MatchSounds::stop(_evLoop);
    _evLoop = -1;
    if (_touchTf) platform::Tweener::killTweensOf(_touchTf);
    if (_scorePanel) {
        platform::Tweener::killTweensOf(_scorePanel);
        _scorePanel->clear();
        // The panel was given the session in init(), so it has to forget it before the session is
        // disposed below.
        _scorePanel->forgetSession();
    }
    detachCoins();
    detachEndScreen(true);
    // The pitch goes before the session, because the ball and the players still work with the
    // match's statistics and session.
    releasePitch();
    if (_session) {
        if (_timeoutListener) _session->removeEventListener(_timeoutListener);
        if (_halfTimeListener) _session->removeEventListener(_halfTimeListener);
        _session->dispose();
    }
    _timeoutListener = _halfTimeListener = 0;
    // A message on screen belongs to the display tree and is not in _messages, so disposing goes
    // through the six pointers and reaches the shown and the waiting ones alike.
    for (Message* m : {_kickOff, _goalM, _halfM, _winM, _loseM, _drawM})
        if (m) m->dispose();
    _messages.clear();
    _kickOff = _goalM = _halfM = _winM = _loseM = _drawM = nullptr;
    Message::unregisterLetters();
    _engineSounds.reset();
    // These children belong to the display tree, so the members are set to null and not deleted.
    _controlGui = nullptr;
    _scorePanel = nullptr;
    _bigScorePanel = nullptr;
    _goldWonPanel = nullptr;
    _pressBg = nullptr;
    _touchTf = nullptr;
    _hintLayer = nullptr;
    _autoOffBtn = _autoOnBtn = nullptr;
    _autoLabel = nullptr;
}

}  // namespace ui
