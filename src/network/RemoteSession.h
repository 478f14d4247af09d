#pragma once
#include "network/Session.h"

namespace network {

// The client's side of the match protocol: answers the handshake, takes the shared clock from the
// host, answers pings and turns the host's states into events.
class RemoteSession : public Session {
  public:
    RemoteSession(uint32_t id, uint32_t peerId, INetwork* network);

    void checkReady() override;
    int32_t clock() const override;

  protected:
    bool receiveMessage() override;
    bool receivedUnreliableMessage() override;
    size_t reliablePayloadBytes(uint32_t state) const override;
    size_t unreliablePayloadBytes(uint32_t kind) const override;

  private:
    void handleGameStates(uint32_t state);
};

}  // namespace network
