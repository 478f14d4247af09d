/*
 * Counts frames to spread pings and snapshots over a match, so that no frame sends both.
 */
#include "network/HostObjectsListener.h"

#include "network/Session.h"
#include "physic/WorldObject.h"

namespace network {

HostObjectsListener::HostObjectsListener(uint32_t id, uint32_t peerId, bool sendsPing)
    : _id(id), _peerId(peerId), _sendsPing(sendsPing) {}

void HostObjectsListener::advanceTime(double time) {
    // The counter restarts here and leaves as 1, so snapshots fall on 4 and 8. At 10 this branch
    // runs again, even without a session.
    if (_frame % 10 == 0) {
        if (_session && _sendsPing) _session->sendPing();
        _frame = 0;
    } else if (_frame % 4 == 0 && _session) {
        auto& message = _session->prepareUnreliableMsgToSend(States::DISPLAY);
        message.writeFloat(static_cast<float>(time));
        // Registration order fixes the order of the records in the message.
        for (auto* object : _objects) object->recordPhysic(message);
        _session->sendUnreliableMsg();
    }
    ++_frame;
}

}  // namespace network
