/*
 * Runs one match across two devices on top of GameScreen: each device plays its own team and
 * mirrors the peer's through a shared session. The constructor wires session, sender and receiver,
 * init() waits for the session to be ready, and onReady() lets GameScreen build the match and then
 * registers the objects to exchange. From then on each frame updates the network flags and passes
 * through pace() before the sender and GameScreen advance. Pauses, resumes, kick-offs and replay
 * ends of the peer arrive as session events, and hide() takes the whole arrangement down, with
 * close() as its run-once part.
 */
#include "ui/multiplayer/NetworkGameScreen.h"

#include "ai/MatchAI.h"
#include "controller/ActionLogger.h"
#include "controller/PlayerSkinner.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/ViewFactory.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/RandomSeed.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/PlayerData.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "network/BallAuthority.h"
#include "network/HostControlGui.h"
#include "network/HostObjectsListener.h"
#include "network/HostTeam.h"
#include "network/Network.h"
#include "network/RemoteControlGui.h"
#include "network/RemoteObjectsSetter.h"
#include "network/RemoteTeam.h"
#include "network/Session.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/VNode.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/PauseScreen.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/gamescreen/NetworkStartScreen.h"
#include "ui/main/MenuNavigation.h"
#include "ui/multiplayer/ConnectionLostPopup.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/multiplayer/NetworkDebugClock.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"
#include "view/match/MatchArt.h"

namespace ui {

namespace {
// Starts at 0, which leaves pacing off until a slower peer is seen.
double& pacingSlot() {
    static double p = 0;
    return p;
}
int& lengthSlot() {
    static int ms = NetworkGameScreen::MATCH_LENGTH_MS;
    return ms;
}

constexpr double BLINK_S = 0.8;
// Turns a peer team id such as "t1" into "t1_peer" when both teams carry the same id.
constexpr const char* PEER_ID_SUFFIX = "_peer";
constexpr int32_t HOME_SIDE = 0;

// The screen owns the team it gets here. Without a cache, a user or a team in the profile it is a
// newly built initial team, so the result can be used without a profile.
std::unique_ptr<model::UserTeamData> profileTeam() {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    return user && user->team() ? user->team()->clone() : model::UserTeamData::buildInitialTeam();
}

void logEvent(const std::string& name, nlohmann::json params = nlohmann::json::object()) {
    if (controller::ActionLogger::exists())
        controller::ActionLogger::instance().logEvent(name, std::move(params));
}
}  // namespace

network::INetwork* NetworkGameScreen::networkOf(network::INetwork* network) {
    ConnectionLostPopup::install();
    return network ? network : &network::Network::instance();
}

int NetworkGameScreen::matchLengthMs() {
    return lengthSlot();
}

// Zero or a negative value restores the default, so setMatchLengthMs(0) gives 120000. The length
// is read when the screen is constructed and again in createGameSession(), so it has to be set
// before the screen is made and left alone until the match is built.
void NetworkGameScreen::setMatchLengthMs(int ms) {
    lengthSlot() = ms > 0 ? ms : MATCH_LENGTH_MS;
}

double NetworkGameScreen::pacingPeriod() {
    return pacingSlot();
}

// The value outlives the screen, which is why hide() resets it: a slow peer's period would
// otherwise carry over into the next match.
void NetworkGameScreen::setPacingPeriod(double seconds) {
    pacingSlot() = seconds;
}

// session, sender and receiver are used without a check and must not be null; only the peer's team
// is tested. A null network is remembered in _ownsFacade, which later decides where team names
// come from and whether close() shuts the facade.
NetworkGameScreen::NetworkGameScreen(std::unique_ptr<network::Session> session,
                                     std::unique_ptr<network::HostObjectsListener> sender,
                                     std::unique_ptr<network::RemoteObjectsSetter> receiver,
                                     network::INetwork* network, bool host, uint32_t id, uint32_t peerId,
                                     int32_t seed, std::unique_ptr<model::UserTeamData> peerTeam,
                                     bool hasHalfTime)
    // The client plays the visitor: its result announcements show its own team on a win, as the
    // host's show the host's.
    : GameScreen(1, false, nullptr, nullptr, nullptr, false, matchLengthMs(), hasHalfTime, false, !host),
      _objsListener(std::move(sender)),
      _objSetter(std::move(receiver)),
      _id(id),
      _peerId(peerId),
      _seed(seed),
      _host(host),
      _ownsFacade(network == nullptr),
      _netSession(std::move(session)),
      _peerTeam(std::move(peerTeam)),
      _ownTeam(profileTeam()) {
    // Thrown before any listener is added, since the destructor does not run for an object whose
    // constructor failed and could not take the listeners off again.
    if (!_peerTeam) throw std::invalid_argument("a network match needs the peer's team");
    // Art is registered by team id: a peer playing under the own team's id gets one of its own here.
    if (_peerTeam->id() == _ownTeam->id()) _peerTeam->setId(_peerTeam->id() + PEER_ID_SUFFIX);
    // The host's team is the home side on both devices.
    _myTeam = _host ? _ownTeam.get() : _peerTeam.get();
    _otherTeam = _host ? _peerTeam.get() : _ownTeam.get();
    // The first networkFrame() measures its elapsed time from here.
    _lastTime = platform::NativeStage::instance().getTimer();
    // Once the lost-connection popup is hidden, the match ends on this device. The listeners here
    // carry `this` as their owner, so that removeListenersOf(this) can take them off together; a
    // listener added without it would stay behind with a captured pointer to this screen.
    _netSession->timeoutHandler().timeoutPopup().addEventListener(network::ITimeoutPopup::HIDDEN_EVENT,
                                                                  [this](platform::Event&) {
                                                                      hideWaitingMenu();
                                                                      hide();
                                                                  },
                                                                  {0, this});
    _netSession->addEventListener(network::Session::PAUSE_EVENT, [this](platform::Event&) { onPeerPause(); },
                                  {0, this});
    _netSession->addEventListener(network::Session::RESUME_EVENT,
                                  [this](platform::Event&) { onPeerResume(); }, {0, this});
    _netSession->addEventListener(network::Session::REPLAY_PASSED_EVENT,
                                  [this](platform::Event&) { stopReplay(); }, {0, this});
    _objsListener->registerSession(_netSession.get());
    _netSession->registerListener(_objSetter.get());
    logEvent("start_multi_game");
}

// Covers a screen destroyed without hide(). After a normal hide() the same calls run a second
// time, unregister() included, so they must stay repeatable.
NetworkGameScreen::~NetworkGameScreen() {
    if (_netSession) {
        _netSession->removeListenersOf(this);
        _netSession->timeoutHandler().timeoutPopup().removeListenersOf(this);
        _netSession->unregister();
    }
}

std::string NetworkGameScreen::pauseTitle() const {
    return kw::_("waiting for opponent...");
}

// The flag is kept because the team may not exist yet; createUpTeam() and createDownTeam() apply
// it when they build the own side later. With a team already there, the change takes effect at
// once.
void NetworkGameScreen::setOwnAuto(bool on) {
    _ownAuto = on;
    if (auto* own = dynamic_cast<gameplay::WiredTeam*>(ownTeam())) own->setAuto(on);
}

// The length and the last flag passed in are ignored: the length comes from matchLengthMs(), so a
// shortened developer run reaches the session too.
std::unique_ptr<model::GameSession> NetworkGameScreen::createGameSession(int level, bool goldenGoal,
                                                                         bool rewardGp, int, bool hasHalfTime,
                                                                         bool finishOnGoal, bool) {
    return std::make_unique<model::GameSession>(level, goldenGoal, rewardGp, matchLengthMs(), hasHalfTime,
                                                finishOnGoal, nullptr, false, false);
}

// Both devices' generators stand at the same place before the match draws anything.
void NetworkGameScreen::initRandom() {
    auto& random = kw::RandomSeed::instance();
    random.init(_seed);
    // With 10 draws thrown away, the match starts at the eleventh number of the seed's sequence.
    // The seed and the count must be equal on both devices, or their random choices drift apart
    // from the first draw.
    for (int i = 0; i < DISCARDED_DRAWS; ++i) random.nextInt();
}

// The pad gets its session here, but its events are registered only in startScreenHidden(), when
// the line-up is gone.
std::unique_ptr<view::ControlGUI> NetworkGameScreen::createControlGui() {
    auto pad = std::make_unique<network::HostControlGui>(_id);
    pad->registerSession(_netSession.get());
    return pad;
}

// HostTeam is the side played on this device and RemoteTeam the peer's, whichever device is the
// host. So the host builds a RemoteTeam here and the client a HostTeam. The ground and the
// collision checker must already exist, and for the own side _controlGui as well.
std::unique_ptr<gameplay::Team> NetworkGameScreen::createUpTeam() {
    const int n = playersCount();
    ai::MatchAI* brains = &ai::MatchAI::instance();
    // The client's team, at the top in the "other_player" kit on both devices.
    if (_host) {
        _remotePad = std::make_unique<network::RemoteControlGui>(_peerId);
        return std::make_unique<network::RemoteTeam>(gameplay::Team::UP_FIELD, *_ground, "other_player", n,
                                                     *_collisionChecker, _otherTeam->formationId(),
                                                     fieldRecords(*_otherTeam, n), keeperRecord(*_otherTeam),
                                                     *_remotePad, brains);
    }
    auto own = std::make_unique<network::HostTeam>(
        gameplay::Team::UP_FIELD, *_ground, "other_player", n, *_collisionChecker, _otherTeam->formationId(),
        fieldRecords(*_otherTeam, n), keeperRecord(*_otherTeam), *_controlGui, brains);
    // kickedOffHandler() reads this flag to tell an own kick-off from the peer's, so it has to be
    // set before that handler runs.
    own->addEventListener(
        gameplay::Team::KICKED_OFF, [this](platform::Event&) { _kickFromOwnTeam = true; }, 1);
    if (_ownAuto) own->setAuto(true);
    return own;
}

// The mirror of createUpTeam(): here the client builds the remote side and the host its own. Each
// device thus makes its _remotePad in exactly one of the two methods, always before the team that
// takes a reference to it.
std::unique_ptr<gameplay::Team> NetworkGameScreen::createDownTeam() {
    const int n = playersCount();
    ai::MatchAI* brains = &ai::MatchAI::instance();
    if (!_host) {
        _remotePad = std::make_unique<network::RemoteControlGui>(_peerId);
        return std::make_unique<network::RemoteTeam>(
            gameplay::Team::DOWN_FIELD, *_ground, "player", n, *_collisionChecker, _myTeam->formationId(),
            fieldRecords(*_myTeam, n), keeperRecord(*_myTeam), *_remotePad, brains);
    }
    auto own = std::make_unique<network::HostTeam>(
        gameplay::Team::DOWN_FIELD, *_ground, "player", n, *_collisionChecker, _myTeam->formationId(),
        fieldRecords(*_myTeam, n), keeperRecord(*_myTeam), *_controlGui, brains);
    own->addEventListener(
        gameplay::Team::KICKED_OFF, [this](platform::Event&) { _kickFromOwnTeam = true; }, 1);
    if (_ownAuto) own->setAuto(true);
    return own;
}

// The up team changes to its away kit when its home shirt looks like the down team's.
void NetworkGameScreen::registerOtherTeam() {
    // Only the two home shirts are compared, and shirt, shorts and keeper colours then change
    // together. As _myTeam is the host's team on both devices, it is the visitor that changes on
    // both.
    bool clash = _otherTeam->homeShirtColor().same(_myTeam->homeShirtColor());
    const model::TeamColor& shirt = clash ? _otherTeam->awayShirtColor() : _otherTeam->homeShirtColor();
    const model::TeamColor& shorts = clash ? _otherTeam->awayShortColor() : _otherTeam->homeShortColor();
    const model::TeamColor& keeper = clash ? _otherTeam->awayKeeperColor() : _otherTeam->homeKeeperColor();
    for (model::BasePlayerData* p : _otherTeam->fieldPlayers())
        view::MatchArt::registerFigure(*gameplay::ViewFactory::fieldFigure(*p, true),
                                       shirt.toColorTransform(), shorts.toColorTransform(), p->colorBody());
    // The keeper wears one colour for shirt and shorts; a team without a keeper registers no
    // keeper figure.
    if (model::BasePlayerData* k = _otherTeam->keeper())
        view::MatchArt::registerFigure(*gameplay::ViewFactory::keeperFigure(*k, true),
                                       keeper.toColorTransform(), keeper.toColorTransform(), k->colorBody());
}

// The connection-lost popup, and what the line-up and the results draw.
void NetworkGameScreen::loadExtraAssets() {
    GenericPopup::registerAssets();
    EndScreen::registerAssets();
    auto& assets = view::AssetsManager::instance();
    // The panel may have been registered by an earlier screen, so the name is checked first.
    if (!assets.isRegistered(BaseUserInfoPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<BaseUserInfoPanel>(), BaseUserInfoPanel::NAME);
    for (const model::UserTeamData* team : {_myTeam, _otherTeam})
        if (team) StartScreen::registerTeamArt(*team);
}

StartScreen* NetworkGameScreen::lineUp() const {
    return dynamic_cast<StartScreen*>(_startScreen);
}

// Names the home side, not the local user. With a network passed in, the host reads "Me" and the
// client "Opponent" here; with the facade, the client gets the opponent's name because the host is
// at home. otherCustomTeamName() is the reverse.
std::string NetworkGameScreen::myCustomTeamName() const {
    if (!_ownsFacade) return _host ? kw::_("Me") : kw::_("Opponent");
    auto& net = network::Network::instance();
    return _host ? net.myName() : net.opponentName();
}

std::string NetworkGameScreen::otherCustomTeamName() const {
    if (!_ownsFacade) return _host ? kw::_("Opponent") : kw::_("Me");
    auto& net = network::Network::instance();
    return _host ? net.opponentName() : net.myName();
}

// The host's team on the left on both devices.
Screen* NetworkGameScreen::createStartScreen() {
    return Screen::create<NetworkStartScreen>(_myTeam, _otherTeam, true, myCustomTeamName(),
                                              otherCustomTeamName(), _level);
}

// Continue only: no objectives, rewards, retry or team management after a network match.
Screen* NetworkGameScreen::createEndScreen() {
    return Screen::create<EndScreen>(_stats.get(), _session.get(), _myTeam, _otherTeam, false, _level,
                                     static_cast<int>(totalGpWon), false, false, true, _statsHome, _statsAway,
                                     nullptr, false, static_cast<int>(playerSide()));
}

// The template's build-up waits for the session's handshake.
void NetworkGameScreen::init() {
    _netSession->init();
    // The listener must be in place before checkReady(), or a ready event raised during that call
    // would be missed and the match never built.
    _readyListener = _netSession->addEventListener(network::Session::READY_STATE,
                                                   [this](platform::Event&) { onReady(); }, {0, this});
    _netSession->checkReady();
    checkPendingTimeout();
}

void NetworkGameScreen::onReady() {
    // Taken off first, so that a repeated ready event cannot build the match a second time.
    if (_readyListener) _netSession->removeEventListener(_readyListener);
    _readyListener = 0;
    _netSession->addEventListener(network::Session::KICKED_OFF_EVENT,
                                  [this](platform::Event&) {
                                      // This kick-off came from the peer. The flag is cleared so
                                      // that kickedOffHandler() does not send it back.
                                      _kickFromOwnTeam = false;
                                      kickedOffHandler();
                                  },
                                  {0, this});
    GameScreen::init();
    // Needs the ball and both teams, which exist only after GameScreen::init().
    registerSnapshotObjects();
    _debugClock = NetworkDebugClock::attach(*this, debugClockScale());
}

// The sending list of one device mirrors the receiving list of the other. The host sends ball,
// home players, home keeper, visitor keeper; the client receives ball, home players, home keeper,
// visitor keeper. Change both lists together. The ball and both keepers stand in both lists, while
// field players go one way only, from the device that plays them.
void NetworkGameScreen::registerSnapshotObjects() {
    gameplay::Team* own = ownTeam();
    gameplay::Team* peer = peerTeam();
    if (!own || !peer) return;
    _objsListener->registerObject(_ball.get());
    for (gameplay::FieldPlayer* p : own->players()) {
        p->remoteControlled = false;
        _objsListener->registerObject(p);
    }
    _objsListener->registerObject(own->keeper());
    _objsListener->registerObject(peer->keeper());
    _objSetter->registerObject(_ball.get());
    for (gameplay::FieldPlayer* p : peer->players()) _objSetter->registerObject(p);
    _objSetter->registerObject(peer->keeper());
    _objSetter->registerObject(own->keeper());
}

// A timeout can occur before the popup is allowed and is then held as pending. The permission is
// given first, and the held timeout is shown right after it.
void NetworkGameScreen::checkPendingTimeout() {
    auto& timer = _netSession->timeoutHandler();
    timer.setCanDisplayPopup(true);
    if (timer.pendingTimeoutPopup()) timer.displayConnectionLost();
}

// The sender, the pad's events and the receiver are all completed before GameScreen carries on
// towards play.
void NetworkGameScreen::startScreenHidden() {
    _objsListener->finishInit();
    if (auto* pad = dynamic_cast<network::HostControlGui*>(_controlGui)) pad->registerEvents();
    _objSetter->finishInit();
    GameScreen::startScreenHidden();
}

// _suspendNetwork starts as true, so the remote team and the ball have networkActive off until the
// first kick-off passes through here.
void NetworkGameScreen::baseKickOff() {
    GameScreen::kickedOffHandler();
    _suspendNetwork = false;
}

void NetworkGameScreen::kickedOffHandler() {
    // The flag is copied and cleared before the template's handler runs, so it marks one kick-off
    // only. An own kick-off is then reported to the peer; one that came from the peer is not
    // echoed.
    bool own = _kickFromOwnTeam;
    _kickFromOwnTeam = false;
    baseKickOff();
    if (own) _netSession->kickedOff();
}

// The goal list keeps what the score counts.
bool NetworkGameScreen::goalScored(unsigned side) {
    // A goal that GameScreen refuses leaves the list and _lastGoalSide untouched, which keeps
    // stateHash() in line with the score.
    if (!GameScreen::goalScored(side)) return false;
    _lastGoalSide = side;
    _goals.push_back(side);
    return true;
}

void NetworkGameScreen::replayEnded() {
    platform::Debug::trace("replay over");
    // Only the device whose opponent scored last reports the end of its replay. On the other
    // device the session's event then calls stopReplay().
    if (_lastGoalSide == opponentSide()) _netSession->replayPassed();
}

void NetworkGameScreen::logStats() {
    // Guards against a second call, which would count the match twice in the profile and log it
    // again.
    if (_matchOver) return;
    _matchOver = true;
    if (model::Cache::exists())
        if (model::UserSession* user = model::Cache::instance().user()) {
            user->incMultiGamePlayed();
            user->save();
        }
    const auto& scores = _session->scores();
    // The result is seen from this device, while the score is not turned round: a 2-1 win for the
    // home side logs 1 on the host and -1 on the client, both with "2-1". A draw gives 0.
    int result = _session->isDraw() ? 0 : (_session->winner() == playerSide() ? 1 : -1);
    logEvent("end_multi_game", {{"result", result},
                                {"score", std::to_string(scores[0]) + "-" + std::to_string(scores[1])},
                                {"visitor_team_name", _otherTeam ? _otherTeam->name() : std::string()}});
}

void NetworkGameScreen::quit() {
    hide();
}

// No further match follows a network match, so this leaves in the same way as quit().
void NetworkGameScreen::nextMatch() {
    hide();
}

// Team management is queued before the main menu is asked for, so the full queue drops the menu.
void NetworkGameScreen::myTeamHandler() {
    if (Screen* manage = MenuNavigation::make(MenuNavigation::Target::TeamManagement, -1)) manage->display();
    hide();
}

uint64_t NetworkGameScreen::stateHash() const {
    // FNV-1a over what the host decides and both devices must share.
    uint64_t h = 1469598103934665603ull;
    // Takes the eight bytes from the lowest up by shifting, so the result does not depend on the
    // byte order of the device.
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    if (_session) {
        mix(_session->scores()[0]);
        mix(_session->scores()[1]);
    }
    // The order counts, not just the totals: goals 0, 0, 1 and 0, 1, 0 both end 2-1 but give
    // different hashes.
    for (unsigned side : _goals) mix(side);
    mix(static_cast<uint64_t>(_halves));
    // Because this is mixed in, two devices agree only when both have reached the results or
    // neither has.
    mix(_matchOver ? 1 : 0);
    return h;
}

bool NetworkGameScreen::pace(double s, double peerRate, double& accumulator) {
    // Only a peer slower than this device's frame moves the period, and never back down to it.
    if (peerRate > 0 && peerRate > s) setPacingPeriod(peerRate);
    if (pacingPeriod() > 0) {
        // With a period of 0.05 and frames of 0.016, the sums 0.016, 0.032 and 0.048 are skipped;
        // the fourth, 0.064, runs and leaves 0.014 for the next round. Only one period is taken
        // off per call, so after a long frame the following calls run at once until the rest is
        // used up.
        accumulator += s;
        if (accumulator < pacingPeriod()) return false;
        accumulator -= pacingPeriod();
    }
    return true;
}

bool NetworkGameScreen::networkFrame() {
    auto& stage = platform::NativeStage::instance();
    int64_t now = stage.getTimer();
    double s = static_cast<double>(now - _lastTime) / 1000;
    // Moved on even when the frame is skipped, since pace() already keeps the skipped time in its
    // accumulator; leaving it would count that time twice.
    _lastTime = now;
    if (!pace(s, _objSetter->rate, _mRate)) return false;
    // The sender advances before the template's frame moves the match on. Both are left out when
    // the pace skips the frame.
    _objsListener->advanceTime(s);
    GameScreen::enterFrameHandler();
    return true;
}

void NetworkGameScreen::enterFrameHandler() {
    gameplay::Team* peer = peerTeam();
    // The flags and the ball's control clock are set before networkFrame(), so the frame works
    // with the current state. Before the teams are built the cast gives null and is passed over.
    if (auto* remote = dynamic_cast<network::RemoteTeam*>(peer)) remote->networkActive = !_suspendNetwork;
    if (_ball) _ball->networkActive = !_suspendNetwork;
    updateBallControlClock(ownTeam(), peer);
    networkFrame();
    // The result of networkFrame() is not used, so this line and the camera are updated on skipped
    // frames too.
    if (_debugClock) _debugClock->update(_netSession->ping, _netSession->clock());
    // A running camera tween is left to finish; the focus returns to the ball afterwards.
    if (_camera && !_camera->tweening() && _ball) _camera->setFocus(_ball.get());
}

void NetworkGameScreen::updateBallControlClock(gameplay::Team* myTeam, gameplay::Team* otherTeam) {
    if (!_ball) return;
    network::BallAuthority::updateBallControlClock(*_ball, myTeam, otherTeam, *_netSession, _suspendNetwork);
}

void NetworkGameScreen::onPeerPause() {
    // False selects the waiting branch of displayPauseMenu(), the one that really stops the match.
    displayPauseMenu(false);
}

void NetworkGameScreen::onPeerResume() {
    // Both steps are needed: this one drops the menu, the next clears _pauseShown. While that flag
    // stands, displayPauseMenu(false) refuses to open another waiting menu.
    hideWaitingMenu();
    endPeerPause();
}

void NetworkGameScreen::hideWaitingMenu() {
    // The handle can have expired, or still exist and hold null, so both are tested before the
    // menu is used.
    if (auto menu = _pauseScreen.lock(); menu && *menu) (*menu)->hide();
    _pauseScreen.reset();
}

platform::DisplayObject* NetworkGameScreen::addWaitingTitle() {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    if (!fields || !fields->_commonTf) return nullptr;
    auto& stage = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    auto copy = fields->_commonTf->clone();
    // The field is sized in unscaled units because the finished title is scaled by s below: a
    // stage 1000 wide with s = 2 gives a field of 500, which covers 1000 again on screen.
    copy->setWidth(stage.stageWidth() / s);
    copy->setHeight(stage.stageHeight() / s);
    auto title = copy->flattenCopy(pauseTitle(), true);
    if (!title) return nullptr;
    title->setScale(s);
    platform::DisplayObject* shown = addChild(std::move(title));
    // Repeats without end, so the title must be taken away through removeWaitingTitle(). The
    // parent owns it; the returned pointer is only for that removal.
    platform::Tweener::to(shown, BLINK_S, {{"alpha", 0.2}}, {.repeat = -1, .yoyo = true});
    return shown;
}

// Its blink goes with it: the tween must not outlive the title.
void NetworkGameScreen::removeWaitingTitle(platform::DisplayObject*& title) {
    if (!title) return;
    platform::Tweener::killTweensOf(title);
    removeChild(title);
    // The caller's pointer is cleared through the reference, which makes a second call do nothing.
    title = nullptr;
}

// The waiting menu while the peer is silent stops the match here; the user's own pause menu stops
// nothing, since the peer plays on: resume, options and quit over the running match.
Screen* NetworkGameScreen::displayPauseMenu(bool showInterface) {
    if (showInterface) {
        // While the user's menu is open a further request returns null instead of stacking a
        // second one.
        if (auto open = _userMenu.lock(); open && *open) return nullptr;
        auto* menu = Screen::create<PauseScreen>(this, true, false, std::nullopt);
        _userMenu = menu->handle();
        menu->display(false);
        return menu;
    }
    // Refused while a waiting menu is already up, and before the match has its session and
    // statistics to stop.
    if (_pauseShown || !_session || !_stats) return nullptr;
    // The template's pause: the match stops under a menu without buttons, its title blinking.
    Screen* menu = GameScreen::displayPauseMenu(false);
    if (!menu) return nullptr;
    // Set only once a menu exists; otherwise endPeerPause() would later resume a match that was
    // never stopped.
    _pauseShown = true;
    _pauseScreen = menu->handle();
    return menu;
}

// The user's menu changed nothing, so its resume has nothing to undo; only the peer's return ends
// the waiting pause.
void NetworkGameScreen::resumeGame() {}

void NetworkGameScreen::endPeerPause() {
    if (!_pauseShown) return;
    _pauseShown = false;
    // A plain pause goes back to PLAYING and restarts the session and the statistics. If SUSPENDED
    // was set as well, only the pause is dropped: the state becomes SUSPENDED and both stay
    // stopped. A state that is already PLAYING is left as it is, and resume() follows in all three
    // cases.
    if ((_gameState & PAUSED) && !(_gameState & SUSPENDED)) {
        _gameState = PLAYING;
        if (_session) _session->resume();
        if (_stats) _stats->resume();
    } else if (_gameState != PLAYING) {
        _gameState = SUSPENDED;
    }
    resume();
}

void NetworkGameScreen::stopMatchLoop() {
    stopFrames();
}

void NetworkGameScreen::close() {
    // Several exits can meet here, such as quit() after the popup was hidden, but the main menu
    // must be asked for only once.
    if (_closed) return;
    _closed = true;
    stopFrames();
    if (_controlGui) _controlGui->dispose();
    MainMenuRoute::show();
    _netSession->unregister();
    // A network passed in from outside stays open for its owner; only the facade is closed here.
    if (_ownsFacade) network::Network::instance().close();
}

void NetworkGameScreen::hide() {
    close();
    // Any value that is not positive turns pacing off, so the next match starts at full rate.
    setPacingPeriod(-1);
    hideWaitingMenu();
    // Must go before GameScreen::hide(): its destructor still asks this screen, its parent, to
    // remove the text.
    _debugClock.reset();
    GameScreen::hide();
    // From here on session events no longer reach the hidden screen. These lines still use its
    // members, so they rely on GameScreen::hide() not having destroyed the object by the time it
    // returns.
    _netSession->removeListenersOf(this);
    _netSession->timeoutHandler().timeoutPopup().removeListenersOf(this);
}

}  // namespace ui
