#pragma once
#include <optional>

#include "platform/events/EventDispatcher.h"
#include "platform/net/NetGroup.h"

namespace network {

// What a match session needs of the network: two ways of sending, and the two read-once slots that
// "received_msg" announces. The facade is the game's; tests put an in-memory link in its place.
class INetwork : public platform::EventDispatcher {
  public:
    static constexpr const char* RECEIVED_MSG = "received_msg";

    virtual void sendReliableMessage(const platform::NetMessage& message) = 0;
    virtual void sendUnreliableMessage(const platform::NetMessage& message) = 0;
    // The last message of each channel; taking it empties the slot.
    virtual std::optional<platform::NetMessage> reliableData() = 0;
    virtual std::optional<platform::NetMessage> data() = 0;
};

}  // namespace network
