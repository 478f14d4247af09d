/*
 * Carries the match protocol over the two channels of INetwork. A reliable message sets the
 * current state outright; an unreliable one has the sender's state in its header, which can move
 * the state here only along _statesToNext. onReceived() checks each message and then calls the
 * virtual handlers that derived sessions extend. _takenAhead ties the channels together, so that a
 * state already followed from a header is recognised when its reliable message comes. Silence
 * after a ping leads first to a pause, then to the connection-lost timeout.
 */
#include "network/Session.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

namespace network {

Session::Session(uint32_t id, uint32_t peerId, INetwork* network)
    : _id(id), _peerId(peerId), _timeoutHandler(std::make_unique<TimeoutHandler>()), _network(network) {
    _subscription =
        _network->addEventListener(INetwork::RECEIVED_MSG, [this](platform::Event&) { onReceived(); });
}

Session::~Session() {
    if (_subscription) _network->removeEventListener(_subscription);
}

int64_t Session::now() {
    return platform::NativeStage::instance().getTimer();
}

void Session::console(const char* line) {
    platform::Debug::trace(line);
}

void Session::send(physic::ByteBuffer& buffer, bool reliable) {
    // Marked as binary because the receiving side ignores text.
    _wire.text = false;
    _wire.data.assign(buffer.bytes().begin(), buffer.bytes().end());
    if (reliable)
        _network->sendReliableMessage(_wire);
    else
        _network->sendUnreliableMessage(_wire);
}

void Session::sendReliable(uint32_t state) {
    _msg.clear();
    _msg.writeUnsignedInt(state);
    _msg.writeUnsignedInt(_id);
    send(_msg, true);
}

void Session::sendReliable(uint32_t state, uint32_t payload) {
    _msg.clear();
    _msg.writeUnsignedInt(state);
    _msg.writeUnsignedInt(_id);
    _msg.writeUnsignedInt(payload);
    send(_msg, true);
}

// Starts the shared buffer with kind, id, time and current state. The caller appends its payload
// and calls sendUnreliableMsg() before preparing another, which would wipe this one.
physic::ByteBuffer& Session::prepareUnreliableMsgToSend(uint32_t state) {
    _uMsg.clear();
    _timestamp = static_cast<uint32_t>(now());
    _uMsg.writeUnsignedInt(state);
    _uMsg.writeUnsignedInt(_id);
    _uMsg.writeUnsignedInt(_timestamp);
    _uMsg.writeUnsignedInt(_currentState);
    return _uMsg;
}

void Session::sendUnreliableMsg() {
    send(_uMsg, false);
}

void Session::kickedOff() {
    if (!_initialized) return;
    sendReliable(States::KICKED_OFF_STATE);
    // Set without an event: the caller already knows, and only the peer has to be told.
    _currentState = States::KICKED_OFF_STATE;
    console("sending kick off");
}

void Session::replayPassed() {
    if (!_initialized) return;
    sendReliable(States::REPLAY_PASSED);
    _currentState = States::REPLAY_PASSED;
    console("sending replay passed");
}

void Session::gameReady() {
    if (_initialized) _currentState = States::GAME_READY;
}

void Session::sendPing() {
    prepareUnreliableMsgToSend(States::PING_UPDATE_STATE).writeUnsignedInt(ping);
    sendUnreliableMsg();
    _pingTs = static_cast<int32_t>(now());
    // Does nothing if an earlier ping already armed the watch, so further unanswered pings do not
    // put off the pause.
    pauseTimeout();
}

void Session::registerListener(IMessageListener* listener) {
    // Held as a raw pointer and used while messages arrive, so the listener must live that long.
    _listerners.push_back(listener);
}

void Session::unregister() {
    if (_subscription) _network->removeEventListener(_subscription);
    // Zero makes onReceived() ignore an event already under way and keeps the destructor from
    // removing the listener again.
    _subscription = 0;
    _timeoutHandler->dispose();
    clearPause();
}

int32_t Session::clock() const {
    // Unsigned subtraction survives the 32-bit wrap: an offset taken 5 ms before it and a reading
    // 5 ms after it give 10.
    uint32_t elapsed = static_cast<uint32_t>(now()) - static_cast<uint32_t>(_clockOffset);
    return static_cast<int32_t>(static_cast<uint32_t>(_clock) + elapsed);
}

size_t Session::unreliablePayloadBytes(uint32_t kind) const {
    return kind == States::DISPLAY ? SNAPSHOT_BYTES - UNRELIABLE_HEADER_BYTES : 0;
}

void Session::onReceived() {
    if (!_subscription) return;
    // Everything here comes from the network: read nothing past the end, take nothing but the peer's.
    if (auto reliable = _network->reliableData(); reliable && !reliable->text && !reliable->data.empty()) {
        auto* bytes = reinterpret_cast<const uint8_t*>(reliable->data.data());
        _receivedMsg.assign(bytes, reliable->data.size());
        if (_receivedMsg.length() < RELIABLE_HEADER_BYTES) return;
        uint32_t state = _receivedMsg.readUnsignedInt();
        uint32_t sender = _receivedMsg.readUnsignedInt();
        if (sender != _peerId || !States::valid(state)) return;
        // The handlers read their payload unchecked and rely on this test.
        if (_receivedMsg.length() < RELIABLE_HEADER_BYTES + reliablePayloadBytes(state)) return;
        // Already taken from a header, and the match has moved on since: taken again it would send the
        // state back (a kick-off heard after the goal that followed it restarted play in the middle
        // of that goal, and the match hung).
        // A goal taken from a header is that goal: its message, heard after, would count it again.
        if (auto ahead = _takenAhead.find(state); ahead != _takenAhead.end() && ahead->second > 0) {
            // A count, not a flag, since a state can be taken ahead again before its first message
            // arrives; each message uses up one.
            --ahead->second;
            if (_currentState != state || States::isGoal(state)) {
                _receivedMsg.setPosition(0);
                return;
            }
        }
        // Set before the call because the handlers choose by _currentState, not by an argument.
        _currentState = state;
        receiveMessage();
        _receivedMsg.setPosition(0);
        return;
    }
    // Reached only when no binary reliable message was waiting, so one event handles one message.
    auto message = _network->data();
    if (!message || message->text || message->data.empty()) return;
    _unreliableMsg.assign(reinterpret_cast<const uint8_t*>(message->data.data()), message->data.size());
    if (_unreliableMsg.length() < UNRELIABLE_HEADER_BYTES) return;
    uint32_t kind = _unreliableMsg.readUnsignedInt();
    uint32_t sender = _unreliableMsg.readUnsignedInt();
    uint32_t timestamp = _unreliableMsg.readUnsignedInt();
    uint32_t headerState = _unreliableMsg.readUnsignedInt();
    if (sender != _peerId || !States::valid(kind) || headerState > States::LAST) return;
    if (_unreliableMsg.length() < UNRELIABLE_HEADER_BYTES + unreliablePayloadBytes(kind)) return;
    // Serial-number order, so a clock that wraps goes on; a stamp far ahead would block every later one.
    if (_hasReceivedTs) {
        // The signed difference gives the order: after 4294967290 a stamp of 10 is 16 ahead and
        // taken, while a repeated or older one gives zero or less and is dropped. The first
        // message has nothing to compare with and is taken as it is.
        auto ahead = static_cast<int32_t>(timestamp - _receivedTs);
        if (ahead <= 0 || static_cast<uint32_t>(ahead) > MAX_TIMESTAMP_JUMP_MS) return;
        _deltaPacketTime = timestamp - _receivedTs;
    }
    _unreliableState = kind;
    // The peer wrote this header before it could hear of a change of state made here since its last
    // one: while it still says what it said then, it is stale and no takeover follows from it.
    if (_currentState != _stateAtLastHeader) {
        _staleHeader = _remoteState;
        _hasStaleHeader = true;
    }
    _remoteState = headerState;
    if (_hasStaleHeader && _remoteState != _staleHeader) _hasStaleHeader = false;
    _receivedTs = timestamp;
    _hasReceivedTs = true;
    receivedUnreliableMessage();
    // Noted after the handlers, so a state taken over from this very header does not count as a
    // local change when the next message comes.
    _stateAtLastHeader = _currentState;
    _unreliableMsg.setPosition(0);
}

// True means the event has been dispatched and an overriding method has nothing left to do.
bool Session::receiveMessage() {
    if (_currentState == States::KICKED_OFF_STATE) {
        console("received kick off");
        dispatchEventWith(KICKED_OFF_EVENT);
        return true;
    }
    if (_currentState == States::REPLAY_PASSED) {
        console("received replay passed");
        dispatchEventWith(REPLAY_PASSED_EVENT);
        return true;
    }
    return false;
}

bool Session::receivedUnreliableMessage() {
    size_t payload = _unreliableMsg.position();
    for (auto* listener : _listerners) {
        // Each listener starts at the payload, however far the one before it read; the same reset
        // after the loop serves the overriding method.
        _unreliableMsg.setPosition(payload);
        if (listener->receiveMessage(_unreliableState, _unreliableMsg, _deltaPacketTime)) return true;
    }
    _unreliableMsg.setPosition(payload);
    return false;
}

bool Session::takeOverRemoteState() {
    if (_remoteState == _currentState || _hasStaleHeader) return false;
    auto row = _statesToNext.find(_currentState);
    if (row == _statesToNext.end()) return false;
    if (std::find(row->second.begin(), row->second.end(), _remoteState) == row->second.end()) return false;
    // Asked last, as a veto on a transition the table allows; nothing has changed yet if it
    // refuses.
    if (!doChangeToRemoteState(_remoteState)) return false;
    _currentState = _remoteState;
    // Lets onReceived() recognise the reliable message of this state when it arrives later.
    ++_takenAhead[_remoteState];
    return true;
}

void Session::pauseTimeout() {
    // Stays armed after the timer has fired, until clearPause(), so a pause is not announced
    // twice.
    if (_pauseArmed) return;
    _pauseArmed = true;
    _pauseTimer.start(PAUSE_TIMEOUT_MS, [this] {
        // The countdown to a lost connection starts only with the pause itself.
        _timeoutHandler->startConnectionLostTimeout(PAUSED_CONNECTION_LOST_MS);
        _paused = true;
        dispatchEventWith(PAUSE_EVENT);
    });
}

void Session::clearPause() {
    _pauseTimer.cancel();
    _pauseArmed = false;
    _timeoutHandler->resetConectionLostTimeout();
    // RESUME_EVENT answers an announced pause only; a watch cancelled in time ends without an
    // event.
    if (_paused) {
        _paused = false;
        dispatchEventWith(RESUME_EVENT);
    }
}

}  // namespace network
