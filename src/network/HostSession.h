#pragma once
#include "network/Session.h"

namespace network {

// The host's side of the match protocol: drives the handshake (land, time synchro, ready), measures
// the round trip with pings and decides the match states.
class HostSession : public Session {
  public:
    static constexpr int64_t LAND_DELAY_MS = 1000;
    // After the end of time the screen's pings stop; until the client's messages say it has heard
    // the end, the session pings on this often (as the sender did), for at most this long.
    static constexpr int64_t END_PING_MS = 166;
    static constexpr int64_t END_PINGS_FOR_MS = 10000;

    HostSession(uint32_t id, uint32_t peerId, INetwork* network);

    void checkReady() override;
    void passIntro();
    void halfTime();
    void goalScored(uint32_t side);
    void endOfTime();
    void unregister() override;

  protected:
    bool receiveMessage() override;
    bool receivedUnreliableMessage() override;

  private:
    void sendLand();
    void sendTimeSynchro();
    void callReady();
    void endPing();

    kw::StageTimeout _landTimer;
    kw::StageTimeout _endPing;
    int64_t _endedAt = 0;
};

}  // namespace network
