/*
 * Answers the host and follows its states. Reliable messages go through the base class first, then
 * through the handshake here, and finally to handleGameStates(), which turns a state into an
 * event. The header of an unreliable message can bring the same states sooner, within the
 * transitions the constructor lists, and ends in the same method. Each ping restarts the watch
 * that pauses the match when the host falls silent.
 */
#include "network/RemoteSession.h"

namespace network {

RemoteSession::RemoteSession(uint32_t id, uint32_t peerId, INetwork* network) : Session(id, peerId, network) {
    const std::vector<uint32_t> ends = {States::HALF_TIME_STATE, States::END_OF_TIME_STATE,
                                        States::HOME_GOAL_SCORED_STATE, States::VISITOR_GOAL_SCORED_STATE};
    // Maps the current state to those a header may move it to. After KICKED_OFF_STATE a header
    // with HALF_TIME_STATE is followed, one with REPLAY_PASSED is not. END_OF_TIME_STATE has no
    // row, so no header leads out of it.
    _statesToNext = {
        {States::INTRO_PASSED_STATE, {States::KICKED_OFF_STATE}},
        {States::KICKED_OFF_STATE, ends},
        {States::HALF_TIME_STATE,
         {States::END_OF_TIME_STATE, States::HOME_GOAL_SCORED_STATE, States::VISITOR_GOAL_SCORED_STATE}},
        {States::HOME_GOAL_SCORED_STATE, {States::REPLAY_PASSED}},
        {States::VISITOR_GOAL_SCORED_STATE, {States::REPLAY_PASSED}},
        {States::GAME_READY, ends},
        {States::REPLAY_PASSED, {States::KICKED_OFF_STATE}},
    };
    _timeoutHandler->startConnectionLostTimeout();
}

void RemoteSession::checkReady() {
    // Both conditions must hold, so this is to be called again when the later one comes true; the
    // host's ready message does so from receiveMessage().
    if (!_initialized || _currentState != States::READY_STATE) return;
    sendReliable(States::READY_STATE);
    dispatchEventWith(READY_STATE);
}

int32_t RemoteSession::clock() const {
    // Adds the ping the host reported: 1000 with a ping of 40 gives 1040. The sum is unsigned so
    // that it wraps instead of overflowing.
    return static_cast<int32_t>(static_cast<uint32_t>(Session::clock()) + ping);
}

size_t RemoteSession::reliablePayloadBytes(uint32_t state) const {
    // Session drops a shorter message before receiveMessage() runs, which is why the reads there
    // need no check of their own.
    return state == States::LAND_STATE || state == States::READY_STATE || state == States::TIME_SYNCHRO ? 4
                                                                                                        : 0;
}

size_t RemoteSession::unreliablePayloadBytes(uint32_t kind) const {
    return kind == States::PING_UPDATE_STATE ? 4 : Session::unreliablePayloadBytes(kind);
}

void RemoteSession::handleGameStates(uint32_t state) {
    switch (state) {
        case States::INTRO_PASSED_STATE:
            dispatchEventWith(INTRO_PASSED_EVENT);
            break;
        case States::KICKED_OFF_STATE:
            dispatchEventWith(KICKED_OFF_EVENT);
            break;
        case States::HALF_TIME_STATE:
            console("heard half time");
            dispatchEventWith(HALF_TIME_EVENT);
            break;
        case States::HOME_GOAL_SCORED_STATE:
            console("heard home goal");
            dispatchEventWith(HOME_GOAL_SCORED_EVENT);
            break;
        case States::VISITOR_GOAL_SCORED_STATE:
            console("heard visitor goal");
            dispatchEventWith(VISITOR_GOAL_SCORED_EVENT);
            break;
        case States::END_OF_TIME_STATE:
            console("heard end of time");
            dispatchEventWith(END_OF_TIME_EVENT);
            // No more pings are due, so the watch is stopped; if the match was paused, it resumes.
            clearPause();
            break;
        case States::REPLAY_PASSED:
            dispatchEventWith(REPLAY_PASSED_EVENT);
            break;
        default:
            break;
    }
}

bool RemoteSession::receiveMessage() {
    // Kick-off and replay passed are already dispatched by the base class; going on to
    // handleGameStates() would dispatch them twice.
    if (Session::receiveMessage()) return true;
    switch (_currentState) {
        case States::LAND_STATE:
            sendReliable(States::LAND_STATE);
            _timeoutHandler->startConnectionLostTimeout();
            break;
        case States::READY_STATE:
            ping = _receivedMsg.readUnsignedInt();
            checkReady();
            _timeoutHandler->resetConectionLostTimeout();
            break;
        case States::TIME_SYNCHRO:
            // The two values belong together. If the host sends 5000 when the timer here shows
            // 1200, then at 1500 the base clock reads 5300, before the ping is added.
            _clock = _receivedMsg.readInt();
            _clockOffset = static_cast<int32_t>(now());
            sendReliable(States::TIME_SYNCHRO);
            _timeoutHandler->startConnectionLostTimeout();
            break;
        default:
            break;
    }
    handleGameStates(_currentState);
    return true;
}

bool RemoteSession::receivedUnreliableMessage() {
    bool consumed = Session::receivedUnreliableMessage();
    // Comes before the early return because a snapshot that a listener consumed also carries the
    // host's state in its header.
    if (takeOverRemoteState()) handleGameStates(_currentState);
    if (consumed) return true;
    if (_unreliableState == States::PING_UPDATE_STATE) {
        // Must precede pauseTimeout(), which does nothing while the watch is still armed.
        clearPause();
        prepareUnreliableMsgToSend(States::PING_UPDATE_STATE);
        sendUnreliableMsg();
        // The reply was written to another buffer, so the received one still stands at its
        // payload, where the base class left it.
        ping = _unreliableMsg.readUnsignedInt();
        // A ping still on its way when the match ended must not start the watch again: the host's
        // pings have stopped for good, and the results would be paused under a waiting title.
        if (_currentState != States::END_OF_TIME_STATE) pauseTimeout();
    }
    return false;
}

}  // namespace network
