/*
 * Runs the match on the client device by turning the host's session events into local goals,
 * whistles and clock settings. Play begins once the host has passed its intro and the own line-up
 * is gone, whichever comes first, and startScreenHidden is where the two meet. Goals and half time
 * suspend the network until the next kick-off, which lifts the suspension. Local triggers for
 * goals and whistles are overridden so that they do nothing by themselves.
 */
#include "ui/multiplayer/ClientGameScreen.h"

#include "gameplay/Team.h"
#include "kw/i18n/I18n.h"
#include "model/GameSession.h"
#include "network/HostObjectsListener.h"
#include "network/RemoteObjectsSetter.h"
#include "network/RemoteSession.h"
#include "platform/stage/NativeStage.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"
#include "view/match/PlayerHint.h"

namespace ui {

// The session given to the base is a RemoteSession, which is what makes the static_cast of
// netSession() valid. The listeners carry `this` as their owner, so one removeListenersOf call
// drops them together.
ClientGameScreen::ClientGameScreen(uint32_t id, uint32_t peerId,
                                   std::unique_ptr<model::UserTeamData> peerTeam, int32_t seed,
                                   network::INetwork* network)
    : NetworkGameScreen(std::make_unique<network::RemoteSession>(id, peerId, networkOf(network)),
                        std::make_unique<network::HostObjectsListener>(id, peerId, false),
                        std::make_unique<network::RemoteObjectsSetter>(id, peerId, true), network, false, id,
                        peerId, seed, std::move(peerTeam), false),
      _nSession(static_cast<network::RemoteSession*>(&netSession())) {
    using S = network::Session;
    _nSession->addEventListener(S::HALF_TIME_EVENT, [this](platform::Event&) { onHalfTimeEvent(); },
                                {0, this});
    _nSession->addEventListener(S::HOME_GOAL_SCORED_EVENT, [this](platform::Event&) { onHostGoal(0); },
                                {0, this});
    _nSession->addEventListener(S::VISITOR_GOAL_SCORED_EVENT, [this](platform::Event&) { onHostGoal(1); },
                                {0, this});
    _nSession->addEventListener(S::END_OF_TIME_EVENT, [this](platform::Event&) { onEndOfTime(); }, {0, this});
}

ClientGameScreen::~ClientGameScreen() {
    // The handlers capture `this`, and the base's destructor still runs after this one, so they
    // must be gone by now even if close() was never called.
    _nSession->removeListenersOf(this);
}

// The first name belongs to the home side, which is the host, so this device's user is the second.
std::string ClientGameScreen::scoreUser1Name() const {
    return kw::_("OPP");
}

std::string ClientGameScreen::scoreUser2Name() const {
    return kw::_("ME");
}

void ClientGameScreen::onReady() {
    NetworkGameScreen::onReady();
    _nSession->addEventListener(network::Session::INTRO_PASSED_EVENT,
                                [this](platform::Event&) { onIntroPassed(); }, {0, this});
}

// The host passed its intro: play starts here as if the own play had been tapped.
void ClientGameScreen::onIntroPassed() {
    // Set before anything else, because startScreenHidden holds play back while it is false.
    _introPassed = true;
    if (_started) return;
    if (_startScreen) {
        // The local copy keeps hide() on the same screen even if a START_CLICKED handler resets
        // the member.
        Screen* start = _startScreen;
        start->dispatchEventWith(START_CLICKED);
        start->hide();
    } else {
        // The line-up is already gone, as after an early tap of the own user, so the start that
        // was held back is resumed directly.
        startScreenHidden();
    }
}

// The own play before the host's only takes the line-up away: play starts on both devices when the
// host's user starts it, or this device would play a match of its own meanwhile.
void ClientGameScreen::startScreenHidden() {
    if (_started) return;
    if (!_introPassed) {
        // A repeated call while waiting must not add a second title.
        if (!_hostAwaited) _hostAwaited = addWaitingTitle();
        _waitingForHost = true;
        return;
    }
    // Set before the base starts play, so that a second call, from the tap or from the host,
    // returns at the top.
    _started = true;
    _waitingForHost = false;
    removeWaitingTitle(_hostAwaited);
    NetworkGameScreen::startScreenHidden();
}

// The own (up) team's markers in green, the host's in red.
void ClientGameScreen::createHints() {
    const int n = playersCount();
    auto& stage = platform::NativeStage::instance();
    const double W = stage.stageWidth(), H = stage.stageHeight();
    // Both hints share _pselec, split by index: with 6 players a side, 0 to 5 are the own team and
    // 6 to 11 the host's.
    _playerSelector = std::make_unique<view::PlayerHint>(*_hintLayer, &_pselec, 0, n - 1, *_ground, *_upT,
                                                         view::PlayerHint::USER_COLOR, W, H);
    _otherSelector = std::make_unique<view::PlayerHint>(*_hintLayer, &_pselec, n, 2 * n - 1, *_ground,
                                                        *_downT, view::PlayerHint::OPPONENT_COLOR, W, H);
}

// Only a command of the host whistles on the client.
bool ClientGameScreen::whistle(bool force) {
    if (!_whistleActivated) return false;
    return NetworkGameScreen::whistle(force);
}

void ClientGameScreen::forceWhistle() {
    // Opens the gate for this one call; closed again afterwards, it keeps the device's own clock
    // from whistling.
    _whistleActivated = true;
    whistle(true);
    _whistleActivated = false;
}

void ClientGameScreen::kickedOffHandler() {
    // Read and cleared first, so the flag serves one kick-off. The host is told only when the own
    // team took it, and only after the local kick-off is done.
    bool own = _kickFromOwnTeam;
    _kickFromOwnTeam = false;
    _suspendNetwork = false;
    resume();
    baseKickOff();
    if (own) _nSession->kickedOff();
}

// Goals on the client come only from the host.
void ClientGameScreen::goalScoredHandler(const physic::Box*) {}

void ClientGameScreen::onHostGoal(unsigned side) {
    // The side is 0 for the host's team and 1 for the own one. Before the teams exist there is no
    // match to score in, and the event is dropped.
    if (!_upT || !_downT) return;
    goalScored(side);
    _suspendNetwork = true;
}

void ClientGameScreen::onHalfTimeEvent() {
    // The teams are checked before the flag is set, so an event that comes too early does not use
    // up the one half time.
    if (_halfTimeSeen || !_upT) return;
    _halfTimeSeen = true;
    _nSession->removeEventListeners(network::Session::HALF_TIME_EVENT);
    _halves = 2;
    _suspendNetwork = true;
    // The own clock may have drifted from the host's, so it is put at exactly half the match,
    // 90000 of 180000 ms for example, before the whistle goes.
    _session->timer = static_cast<uint32_t>(matchLengthMs() / 2);
    forceWhistle();
}

void ClientGameScreen::onEndOfTime() {
    if (!_upT) return;
    // As at half time, the clock is corrected first and the gated whistle follows.
    _session->timer = static_cast<uint32_t>(matchLengthMs());
    forceWhistle();
}

void ClientGameScreen::enterFrameHandler() {
    if (_controlGui && !_controlGui->active) _controlGui->active = true;
    // Without a camera the frame cannot be run: the loop is stopped and the base's step skipped.
    if (!_camera) {
        stopMatchLoop();
        return;
    }
    NetworkGameScreen::enterFrameHandler();
}

void ClientGameScreen::close() {
    // Unhooked first, so that no event of the host reaches a screen that is being torn down.
    _nSession->removeListenersOf(this);
    removeWaitingTitle(_hostAwaited);
    NetworkGameScreen::close();
}

}  // namespace ui
