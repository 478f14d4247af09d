#pragma once
#include <cstdint>

#include "physic/ByteBuffer.h"

namespace network {

// A receiver of the peer's unreliable messages. `message` is positioned at the payload; the packet
// interval is the time between the peer's last two accepted messages, in ms (0 for the first).
// Answers true when it has consumed the message.
class IMessageListener {
  public:
    virtual ~IMessageListener() = default;
    virtual bool receiveMessage(uint32_t state, physic::ByteBuffer& message, uint32_t packetIntervalMs) = 0;
};

}  // namespace network
