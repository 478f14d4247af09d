#include "network/HostSession.h"

namespace network {

HostSession::HostSession(uint32_t id, uint32_t peerId, INetwork* network) : Session(id, peerId, network) {
    _statesToNext = {
        {States::HALF_TIME_STATE, {States::KICKED_OFF_STATE}},
        {States::HOME_GOAL_SCORED_STATE, {States::REPLAY_PASSED}},
        {States::VISITOR_GOAL_SCORED_STATE, {States::REPLAY_PASSED}},
        {States::GAME_READY, {States::KICKED_OFF_STATE}},
        {States::REPLAY_PASSED, {States::KICKED_OFF_STATE}},
    };
    _landTimer.start(LAND_DELAY_MS, [this] { sendLand(); });
}

void HostSession::sendLand() {
    _clock = static_cast<int32_t>(now());
    sendReliable(States::LAND_STATE, static_cast<uint32_t>(_clock));
    _timeoutHandler->startConnectionLostTimeout();
}

void HostSession::sendTimeSynchro() {
    int64_t t1 = now();
    // Half the land round trip after t1 both clocks read v.
    int64_t v = static_cast<int64_t>(_clock) + (t1 - _clock) / 2;
    _clockOffset = static_cast<int32_t>(t1);
    sendReliable(States::TIME_SYNCHRO, static_cast<uint32_t>(v));
    _timeoutHandler->startConnectionLostTimeout();
}

void HostSession::callReady() {
    if (_currentState == States::READY_STATE && _initialized) dispatchEventWith(READY_STATE);
    _timeoutHandler->resetConectionLostTimeout();
}

void HostSession::checkReady() {
    if (_currentState == States::TIME_SYNCHRO && _initialized) sendReliable(States::READY_STATE, ping);
}

void HostSession::passIntro() {
    if (_currentState != States::READY_STATE || !_initialized) return;
    sendReliable(States::INTRO_PASSED_STATE);
    _currentState = States::INTRO_PASSED_STATE;
}

void HostSession::halfTime() {
    if (!_initialized) return;
    sendReliable(States::HALF_TIME_STATE);
    _currentState = States::HALF_TIME_STATE;
    console("sending half time");
}

void HostSession::goalScored(uint32_t side) {
    if (!_initialized || side > 1) return;
    _currentState = side == 0 ? States::HOME_GOAL_SCORED_STATE : States::VISITOR_GOAL_SCORED_STATE;
    // Sent reliably besides the headers: a link dead for the whole replay carried none of them, and
    // the client, the goal unheard, never kicked off while the host waited for it.
    sendReliable(_currentState);
    console(side == 0 ? "home goal" : "visitor goal");
}

void HostSession::endOfTime() {
    if (!_initialized) return;
    sendReliable(States::END_OF_TIME_STATE);
    _currentState = States::END_OF_TIME_STATE;
    console("sending end of time");
    clearPause();
    _endedAt = now();
    _endPing.start(END_PING_MS, [this] { endPing(); });
}

// The end message may take longer over a bad link than the client's wait for pings: these pings carry
// the end in their header and keep the client from losing the link at the final whistle. They arm
// no watch here: the host's match is over.
void HostSession::endPing() {
    if (_remoteState == States::END_OF_TIME_STATE || now() - _endedAt > END_PINGS_FOR_MS) return;
    prepareUnreliableMsgToSend(States::PING_UPDATE_STATE).writeUnsignedInt(ping);
    sendUnreliableMsg();
    _endPing.start(END_PING_MS, [this] { endPing(); });
}

void HostSession::unregister() {
    _endPing.cancel();
    Session::unregister();
}

bool HostSession::receiveMessage() {
    if (Session::receiveMessage()) return true;
    switch (_currentState) {
        case States::LAND_STATE:
            sendTimeSynchro();
            return true;
        case States::READY_STATE:
            callReady();
            return true;
        case States::TIME_SYNCHRO:
            checkReady();
            _timeoutHandler->startConnectionLostTimeout();
            return true;
        default:
            return false;
    }
}

bool HostSession::receivedUnreliableMessage() {
    bool consumed = Session::receivedUnreliableMessage();
    if (takeOverRemoteState()) receiveMessage();
    if (consumed) return true;
    if (_unreliableState == States::PING_UPDATE_STATE) {
        ping = static_cast<uint32_t>(static_cast<int32_t>(now()) - _pingTs);
        clearPause();
    }
    return false;
}

}  // namespace network
