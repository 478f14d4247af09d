#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "kw/utils/StageTimeout.h"
#include "network/IMessageListener.h"
#include "network/INetwork.h"
#include "network/States.h"
#include "network/TimeoutHandler.h"
#include "physic/ByteBuffer.h"
#include "platform/events/EventDispatcher.h"

namespace network {

// The base of the two protocol machines of a match. Frames the match messages (big-endian): a reliable
// one is state, sender id and its payload; an unreliable one is kind, sender id, the sender's
// millisecond clock, its current state and the payload. Drops what is not the peer's, what is short
// or malformed, and stale unreliable messages; hands unreliable messages to its listeners with the
// packet interval; keeps the shared match clock; pauses the match when the peer's pings stop.
class Session : public platform::EventDispatcher {
  public:
    static constexpr const char* READY_STATE = "r";
    static constexpr const char* INTRO_PASSED_EVENT = "intro_passed_event";
    static constexpr const char* KICKED_OFF_EVENT = "kicked_off_event";
    static constexpr const char* HALF_TIME_EVENT = "half_time_event";
    static constexpr const char* HOME_GOAL_SCORED_EVENT = "home_scored_event";
    static constexpr const char* VISITOR_GOAL_SCORED_EVENT = "visitor_scored_event";
    static constexpr const char* END_OF_TIME_EVENT = "end_of_time_event";
    static constexpr const char* REPLAY_PASSED_EVENT = "replay_passed_event";
    static constexpr const char* PAUSE_EVENT = "pause";
    static constexpr const char* RESUME_EVENT = "resume";

    static constexpr size_t RELIABLE_HEADER_BYTES = 8;
    static constexpr size_t UNRELIABLE_HEADER_BYTES = 16;
    static constexpr size_t SNAPSHOT_BYTES = 188;
    static constexpr int64_t PAUSE_TIMEOUT_MS = 1500;
    static constexpr int64_t PAUSED_CONNECTION_LOST_MS = 5000;
    // A stamp further ahead than this is forged or broken, not late.
    static constexpr uint32_t MAX_TIMESTAMP_JUMP_MS = 60000;

    // `network` is the game's facade (`Network::instance()`), or an in-memory link in tests.
    Session(uint32_t id, uint32_t peerId, INetwork* network);
    ~Session() override;

    void init() { _initialized = true; }
    bool initialized() const { return _initialized; }
    virtual void checkReady() {}
    void kickedOff();
    void replayPassed();
    void gameReady();
    void sendPing();
    // The unreliable send buffer rewound, with its 16-byte header written, positioned after it.
    physic::ByteBuffer& prepareUnreliableMsgToSend(uint32_t state);
    // Sends the unreliable buffer as it stands.
    void sendUnreliableMsg();
    void registerListener(IMessageListener* listener);
    virtual void unregister();

    uint32_t currentState() const { return _currentState; }
    uint32_t remoteState() const { return _remoteState; }
    uint32_t packetInterval() const { return _deltaPacketTime; }
    bool paused() const { return _paused; }
    TimeoutHandler& timeoutHandler() { return *_timeoutHandler; }
    // The shared match clock, ms.
    virtual int32_t clock() const;

    uint32_t ping = 0;

  protected:
    virtual bool receiveMessage();
    virtual bool receivedUnreliableMessage();
    virtual bool doChangeToRemoteState(uint32_t) { return true; }
    // The payload bytes this side reads from the peer's reliable message of a state.
    virtual size_t reliablePayloadBytes(uint32_t) const { return 0; }
    virtual size_t unreliablePayloadBytes(uint32_t kind) const;
    // Takes over the peer's header state when the adoption table lists it for the current state.
    bool takeOverRemoteState();

    void sendReliable(uint32_t state);
    void sendReliable(uint32_t state, uint32_t payload);
    void pauseTimeout();
    void clearPause();
    static int64_t now();
    static void console(const char* line);

    uint32_t _id;
    uint32_t _peerId;
    uint32_t _currentState = 0;
    uint32_t _remoteState = 0;
    uint32_t _unreliableState = 0;
    bool _initialized = false;
    physic::ByteBuffer _receivedMsg;
    physic::ByteBuffer _unreliableMsg;
    physic::ByteBuffer _msg;
    physic::ByteBuffer _uMsg;
    int32_t _pingTs = 0;
    uint32_t _timestamp = 0;
    int32_t _clock = 0;
    int32_t _clockOffset = 0;
    uint32_t _receivedTs = 0;
    bool _hasReceivedTs = false;
    uint32_t _stateAtLastHeader = 0;  // the current state when the peer's last header was handled
    uint32_t _staleHeader = 0;
    bool _hasStaleHeader = false;
    // States taken from the peer's headers whose reliable message has not come yet, by state.
    std::map<uint32_t, int> _takenAhead;
    uint32_t _deltaPacketTime = 0;
    std::map<uint32_t, std::vector<uint32_t>> _statesToNext;
    std::vector<IMessageListener*> _listerners;
    std::unique_ptr<TimeoutHandler> _timeoutHandler;
    INetwork* _network;

  private:
    void onReceived();
    void send(physic::ByteBuffer& buffer, bool reliable);

    platform::ListenerId _subscription = 0;
    kw::StageTimeout _pauseTimer;
    bool _pauseArmed = false;
    bool _paused = false;
    platform::NetMessage _wire;  // reused for every message sent
};

}  // namespace network
