#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/NetGroup.h"

namespace network {

// The local wifi transport: the game's serverless group on the local network, found by IP multicast.
// Every other member is a candidate until the lobby pairs with the one whose hello it took
// (`pair`); from then on that one is the peer and anyone else is refused without a word, so a third
// member changes nothing of a running match. Postings are the reliable channel (to the candidates
// before pairing, to the peer after), directed sends to the peer the unreliable one. Its events carry
// no data: the last message of each kind waits in `receivedMsg` and `receivedReliableMsg`.
//
// Everything that arrives is from the network and untrusted: a message is taken only from a member
// that the group connected (with its address), after pairing only from the peer, and before pairing
// only a text of bounded size (the lobby hello) from a candidate not yet refused.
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
    // Makes the candidate `memberId` the peer. False when it is no candidate (gone, refused) or a peer
    // is already paired.
    bool pair(const std::string& memberId);
    // Candidates that had their chance: nothing more of theirs is taken until they connect again.
    // Answers how many there were (two or more: the room holds others who would not take us).
    size_t refuseCandidates();

    const std::optional<platform::NetMessage>& receivedMsg() const { return _receivedMsg; }
    // The member whose posting waits in `receivedReliableMsg`.
    const std::string& receivedReliableFrom() const { return _receivedReliableFrom; }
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
    std::set<std::string> _refused;               // candidates whose chance has passed
    std::string _receivedReliableFrom;
    std::optional<platform::NetMessage> _receivedMsg;
    std::optional<platform::NetMessage> _receivedReliableMsg;
};

}  // namespace network
