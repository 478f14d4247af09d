#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "network/IMessageListener.h"
#include "physic/ByteBuffer.h"

namespace physic {
class WorldObject;
}

namespace network {

// The snapshot receiver of a network match: hands each record of the peer's snapshot to the object it
// describes (the ball, the peer's field players, the peer's keeper, the own keeper), in that order.
// The objects check their own values; here the frame time is kept only when it is sane.
class RemoteObjectsSetter : public IMessageListener {
  public:
    static constexpr double MAX_RATE_S = 0.25;

    RemoteObjectsSetter(uint32_t id, uint32_t peerId, bool listenPing);

    void registerObject(physic::WorldObject* object) { _objects.push_back(object); }
    bool receiveMessage(uint32_t state, physic::ByteBuffer& message, uint32_t packetIntervalMs) override;
    void finishInit() {}
    void close() {}
    void advanceTime(double) {}

    // The peer's last frame time, seconds; NaN until the first snapshot.
    double rate = std::numeric_limits<double>::quiet_NaN();

  private:
    // What the session registers a listener with; the receiver itself does not read them.
    [[maybe_unused]] uint32_t _id;
    [[maybe_unused]] uint32_t _peerId;
    [[maybe_unused]] bool _listenPing;
    std::vector<physic::WorldObject*> _objects;
    physic::ByteBuffer _buffer;
};

}  // namespace network
