#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "network/INetwork.h"
#include "network/nativeExtensions/IOnlineListener.h"

namespace network {

class Local;

// The one way of the multiplayer code to the network, in front of the local wifi transport and the
// dormant online service. Turns their events into "connected", "received_msg", "closed" and
// "room_full", and keeps the last message of each channel for its first reader.
class Network : public INetwork, public IOnlineListener {
  public:
    static constexpr uint32_t LOCAL_WIFI = 1;
    static constexpr uint32_t ONLINE = 2;
    static constexpr const char* CONNECTED = "connected";
    static constexpr const char* RECEIVED_MSG = INetwork::RECEIVED_MSG;
    static constexpr const char* CLOSED = "closed";
    static constexpr const char* ROOM_FULL = "room_full";

    static Network& instance();
    // Tests: the next instance() builds a new facade, over a transport of the given settings.
    static void resetInstance();
    static void resetInstance(std::unique_ptr<Local> local);
    ~Network() override;

    uint32_t type = LOCAL_WIFI;

    void registerEvents();
    void signIn();
    void sendReliableMessage(const platform::NetMessage& message) override;
    void sendUnreliableMessage(const platform::NetMessage& message) override;
    void close();

    std::optional<platform::NetMessage> data() override;
    std::optional<platform::NetMessage> reliableData() override;
    const std::string& strData() const { return _strData; }
    // Who sent the last reliable message, as the transport names its members (empty when it does not).
    const std::string& reliableFrom() const { return _reliableFrom; }
    // The lobby took the hello of `member`: from now on only it is heard. False when the transport
    // has no such candidate any more.
    bool pairWith(const std::string& member);
    // The candidates that did not complete the lobby's exchange in time are heard no more; answers how
    // many there were.
    size_t refuseCandidates();
    std::string myName();
    std::string opponentName();

    Local& local() { return *_local; }

    void onlineReceivedMessage() override;
    void onlineReceivedReliableMessage() override;

  private:
    explicit Network(std::unique_ptr<Local> local);
    void unsubscribe();

    std::unique_ptr<Local> _local;
    std::optional<platform::NetMessage> _data;
    std::optional<platform::NetMessage> _reliableData;
    std::string _strData;
    std::string _reliableFrom;
    bool _onlineSubscribed = false;
};

}  // namespace network
