#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

struct NetGroupSettings {
    std::string name = "myGroup/groupOne";
    std::string multicastAddress = "225.225.0.1";
    uint16_t port = 30000;
    // The interface that carries the group: an IPv4 address or an interface name ("lo", "wlan0").
    // Empty: the first running interface with multicast, else the loopback.
    std::string interface;
    int beaconIntervalMs = 250;  // how often a member announces itself
    int memberTimeoutMs = 3000;  // a silent member is no longer counted after this
    int peerTimeoutMs = 3000;    // a connected neighbour that stops answering is gone after this
    size_t maxMessageBytes = 1 << 20;
};

// A message: a text (the lobby hello) or bytes (match messages). Carried unchanged.
struct NetMessage {
    bool text = false;
    std::string data;
    static NetMessage ofText(std::string s) { return {true, std::move(s)}; }
    static NetMessage ofBytes(std::vector<uint8_t> b) { return {false, std::string(b.begin(), b.end())}; }
    std::vector<uint8_t> bytes() const { return {data.begin(), data.end()}; }
};

// Data of "neighborConnect" and "neighborDisconnect".
struct NetNeighbor {
    std::string peerId;
    std::string groupAddress;
};

// Data of "posting" and "directedMessage".
struct NetReceived {
    std::string from;  // the sender's peer id
    NetMessage message;
};

// A serverless group on the local network. Members find each other by UDP multicast on the group's
// address (IP_MULTICAST_IF is always set to the chosen interface, TTL 1), then every pair holds an ENet
// connection: channel 0 reliable, channel 1 unreliable. Everything is polled and delivered on the frame
// thread; nothing is reported from inside a call.
//
// Events: "groupJoined" (int: the member estimate), "groupFailed" (std::string), "neighborConnect" and
// "neighborDisconnect" (NetNeighbor), "membership" (int: the estimate, when it changes), "posting" and
// "directedMessage" (NetReceived).
class NetGroup : public EventDispatcher {
  public:
    static constexpr const char* GROUP_JOINED = "groupJoined";
    static constexpr const char* GROUP_FAILED = "groupFailed";
    static constexpr const char* NEIGHBOR_CONNECT = "neighborConnect";
    static constexpr const char* NEIGHBOR_DISCONNECT = "neighborDisconnect";
    static constexpr const char* MEMBERSHIP = "membership";
    static constexpr const char* POSTING = "posting";
    static constexpr const char* DIRECTED_MESSAGE = "directedMessage";

    explicit NetGroup(NetGroupSettings settings = {});
    ~NetGroup() override;
    NetGroup(const NetGroup&) = delete;
    NetGroup& operator=(const NetGroup&) = delete;

    // Opens the sockets and joins; "groupJoined" or "groupFailed" follows on a later frame.
    void connect();
    // Leaves the group: neighbours are told at once; nothing is reported afterwards.
    void close();

    bool joined() const { return _joined; }
    const std::string& peerId() const { return _peerId; }
    const NetGroupSettings& settings() const { return _settings; }
    // This member plus every other one heard from recently.
    int estimatedMemberCount() const;
    std::vector<NetNeighbor> neighbors() const;

    // To every neighbour. False when not joined.
    bool post(const NetMessage& message, bool reliable = true);
    // To the neighbour whose group address is nearest `groupAddress`. False when there is none.
    bool sendToNearest(const std::string& groupAddress, const NetMessage& message, bool reliable = false);
    static std::string groupAddressOf(const std::string& peerId);

    // Moves the group on; the frame pump calls it each frame.
    void poll();

  private:
    struct Member {
        uint32_t host = 0;  // network order
        uint16_t enetPort = 0;
        int64_t lastHeard = 0;  // ms
    };
    struct Link {
        void* peer = nullptr;    // ENetPeer*
        std::string peerId;      // empty until its hello arrived
        std::string expectedId;  // a connection we opened: the id its beacon gave
        bool established = false;
    };

    void openSockets();
    void sendBeacon(bool leaving);
    void readBeacons(int64_t now);
    void serviceEnet();
    void onPacket(Link& link, const uint8_t* data, size_t size, uint8_t channel);
    void dropLink(void* peer, bool report);
    bool sendPacket(Link& link, uint8_t type, const NetMessage& message, bool reliable);
    void updateMembership();
    Link* linkOf(void* peer);
    Link* neighborById(const std::string& id);
    int64_t nowMs() const;

    NetGroupSettings _settings;
    std::string _peerId;
    int _socket = -1;
    uint32_t _ifaceAddr = 0;  // network order
    void* _host = nullptr;    // ENetHost*
    uint16_t _enetPort = 0;
    bool _joined = false;
    bool _joinPending = false;
    std::string _failure;
    int64_t _nextBeacon = 0;
    std::map<std::string, Member> _members;  // by peer id, not this one
    std::vector<Link> _links;
    int _lastEstimate = 1;
    int _pumpId = 0;
};

}  // namespace platform
