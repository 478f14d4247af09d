#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/NetGroup.h"

namespace network {

// The local wifi transport: the game's serverless group on the local network, found by IP multicast.
// The first other member becomes the peer, a third fills the room. Postings to the group are the
// reliable channel, directed sends to the peer the unreliable one. Its events carry no data: the last
// message of each kind waits in `receivedMsg` and `receivedReliableMsg`.
//
// Everything that arrives is from the network and untrusted: a message is taken only from a member
// that the group connected (with its address), after pairing only from the peer, and before pairing
// only a text of bounded size (the lobby hello).
class Local : public platform::EventDispatcher {
  public:
    static constexpr const char* CONNECTED = "connected";
    static constexpr const char* PEER_CONNECTED = "peer_connected";
    static constexpr const char* ROOM_FULL = "room_full";
    static constexpr const char* RECEIVED_MESSAGE = "received_message";
    static constexpr const char* RECEIVED_RELIABLE_MESSAGE = "received_reliable_message";
    static constexpr size_t MAX_UNPAIRED_TEXT_BYTES = 16 * 1024;

    // The game's group unless tests give another (interface, timings).
    explicit Local(platform::NetGroupSettings settings = {});
    ~Local() override;

    void connectLocal();
    // The online rendezvous service's way in; this build has no such service, so it only says so.
    void connectRendezvous();
    void sendMessage(const platform::NetMessage& message);
    void sendReliableMessage(const platform::NetMessage& message);
    void close();

    const std::optional<platform::NetMessage>& receivedMsg() const { return _receivedMsg; }
    const std::optional<platform::NetMessage>& receivedReliableMsg() const { return _receivedReliableMsg; }
    bool connected() const { return _connected; }
    const std::string& peerId() const { return _peerId; }
    // The group's own id on the network (tests).
    const std::string& memberId() const { return _group->peerId(); }

  private:
    void onJoined(int estimate);
    void onNeighbor(const platform::NetNeighbor& neighbor);
    void onReceived(const platform::NetReceived& received, bool reliable);
    bool accepts(const platform::NetReceived& received) const;

    std::unique_ptr<platform::NetGroup> _group;
    bool _connected = false;
    std::string _peerId;
    std::string _groupAdress;
    std::string _peerAddress;
    std::map<std::string, std::string> _members;  // neighbours the group connected: id to address
    std::optional<platform::NetMessage> _receivedMsg;
    std::optional<platform::NetMessage> _receivedReliableMsg;
};

}  // namespace network
