#pragma once
#include "network/Session.h"

namespace network {

// The host's side of the match protocol: drives the handshake (land, time synchro, ready), measures
// the round trip with pings and decides the match states.
class HostSession : public Session {
  public:
    static constexpr int64_t LAND_DELAY_MS = 1000;

    HostSession(uint32_t id, uint32_t peerId, INetwork* network);

    void checkReady() override;
    void passIntro();
    void halfTime();
    void goalScored(uint32_t side);
    void endOfTime();

  protected:
    bool receiveMessage() override;
    bool receivedUnreliableMessage() override;

  private:
    void sendLand();
    void sendTimeSynchro();
    void callReady();

    kw::StageTimeout _landTimer;
};

}  // namespace network
