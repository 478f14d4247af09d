#pragma once

namespace network {

// Told by the online-multiplayer wrapper when a message has arrived; the message waits in the wrapper.
class IOnlineListener {
  public:
    virtual ~IOnlineListener() = default;
    virtual void onlineReceivedMessage() = 0;
    virtual void onlineReceivedReliableMessage() = 0;
};

}  // namespace network
