/*
 * Copies what is left of a DISPLAY message into its own buffer, reads the frame time, then lets
 * the registered objects read from that one buffer in turn, so they must be registered in the
 * order of the records.
 */
#include "network/RemoteObjectsSetter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "network/States.h"
#include "physic/WorldObject.h"

namespace network {

RemoteObjectsSetter::RemoteObjectsSetter(uint32_t id, uint32_t peerId, bool listenPing)
    : _id(id), _peerId(peerId), _listenPing(listenPing) {}

bool RemoteObjectsSetter::receiveMessage(uint32_t state, physic::ByteBuffer& message,
                                         uint32_t packetIntervalMs) {
    if (state != States::DISPLAY) return false;
    size_t from = message.position();
    if (from >= message.length()) return true;
    _buffer.assign(message.bytes().data() + from, message.length() - from);
    if (_buffer.bytesAvailable() < 4) return true;
    double frameTime = _buffer.readFloat();
    // 0.4 is kept as 0.25; zero, negative or non-finite values leave the earlier rate.
    if (std::isfinite(frameTime) && frameTime > 0) rate = std::min(frameTime, MAX_RATE_S);
    try {
        for (auto* object : _objects) object->updatePhysic(_buffer, packetIntervalMs);
    } catch (const std::out_of_range&) {
        // A record shorter than its object's: what is left of this snapshot is not applied.
    }
    return true;
}

}  // namespace network
