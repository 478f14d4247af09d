#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/events/EventDispatcher.h"

struct _ENetEvent;

namespace platform {

struct NetGroupSettings {
    std::string name = "myGroup/groupOne";
    std::string multicastAddress = "225.225.0.1";
    uint16_t port = 30000;
    // The interface that carries the group: an IPv4 address or an interface name ("lo", "wlan0").
    // Empty: the first running interface with multicast, else the loopback.
    std::string interface;
    int beaconIntervalMs = 250;  // how often a member announces itself
    // A member only announced, or a neighbour never heard announcing itself (someone who connected
    // straight to the port), is no longer counted after this much silence.
    int memberTimeoutMs = 3000;
    // A neighbour that announces itself and then falls silent, beacons and link alike, is gone after
    // this. Longer than the game's own waits (10 s at most): a link that drops and comes back before
    // the game gives up is the same link, so what it lost meanwhile is sent again, and loss alone
    // (40 % each way) never ends it, since something of the peer's always gets through.
    int peerTimeoutMs = 15000;
    // A connection that has not said a proper hello by then is dropped, and so is an announced member
    // that no connection has confirmed by then.
    int helloTimeoutMs = 5000;
    // Announced members not yet connected, at most, in all and from one address; an address has new
    // ones taken at most this often.
    size_t maxAnnouncedMembers = 32;
    size_t maxAnnouncedPerAddress = 4;
    double newMembersPerSecond = 4;
    // Connections that have not said hello yet, ours and theirs, at most at once.
    size_t maxPendingLinks = 8;
    // An address whose announced member never connected gets one connection attempt at a time for this long.
    int suspectMs = 30000;
    // Larger messages are neither sent nor taken (the lobby hello with a team is a few kilobytes).
    size_t maxMessageBytes = 64 * 1024;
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
    std::string address;  // "ip:port" of its connection
    int members = 0;      // "neighborConnect": the estimate as it connected, before later events of the poll
};

// Data of "posting" and "directedMessage".
struct NetReceived {
    std::string from;     // the sender's peer id
    std::string address;  // "ip:port" of the connection it came by
    NetMessage message;
};

// A serverless group on the local network. Members find each other by UDP multicast on the group's
// address (IP_MULTICAST_IF is always set to the chosen interface, TTL 1), then every pair holds an ENet
// connection: channel 0 reliable, channel 1 unreliable. Everything is polled and delivered on the frame
// thread; nothing is reported from inside a call. While a frame runs long (a screen loading) a thread of
// the group keeps the links answering and the beacons going, as a device's network stack would; what
// it receives waits for the next poll.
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
    // This member plus every neighbour (connected, with a hello).
    int estimatedMemberCount() const;
    std::vector<NetNeighbor> neighbors() const;
    // What the group holds now: members only announced, connections without a hello yet, all connections.
    struct Load {
        size_t announced = 0;
        size_t pendingLinks = 0;
        size_t links = 0;
    };
    Load load() const;

    // To every neighbour. False when not joined.
    bool post(const NetMessage& message, bool reliable = true);
    // A posting to the one neighbour `peerId`. False when there is no such neighbour.
    bool postTo(const std::string& peerId, const NetMessage& message, bool reliable = true);
    // To the neighbour whose group address is nearest `groupAddress`. False when there is none.
    bool sendToNearest(const std::string& groupAddress, const NetMessage& message, bool reliable = false);
    static std::string groupAddressOf(const std::string& peerId);

    // Moves the group on; the frame pump calls it each frame.
    void poll();

  private:
    struct Member {
        uint32_t host = 0;  // network order
        uint16_t enetPort = 0;
        int64_t firstHeard = 0;  // ms
        int64_t lastHeard = 0;   // ms
        bool leaving = false;    // said goodbye: no longer waited for
    };
    struct Link {
        void* peer = nullptr;    // ENetPeer*
        std::string peerId;      // empty until its hello arrived
        std::string expectedId;  // a connection we opened: the id its beacon gave
        bool established = false;
        int64_t openedAt = 0;     // ms
        int64_t confirmedAt = 0;  // ms: the hello
    };

    void openSockets();
    void sendBeacon(bool leaving);
    void readBeacons(int64_t now);
    void serviceEnet();
    void handle(_ENetEvent& event);
    void keep();
    void onPacket(Link& link, const uint8_t* data, size_t size, uint8_t channel);
    void onHello(Link& link, const std::string& id);
    void dropLink(void* peer, bool report);
    void giveUpLate(void* peer) const;
    bool sendPacket(Link& link, uint8_t type, const NetMessage& message, bool reliable);
    void updateMembership();
    void expire(int64_t now);
    bool admitMember(uint32_t host, int64_t now);
    void suspect(uint32_t host, int64_t now);
    bool isSuspect(uint32_t host, int64_t now) const;
    size_t pendingLinks() const;
    Link* linkOf(void* peer);
    Link* neighborById(const std::string& id);
    const Link* neighborById(const std::string& id) const;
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
    int64_t _lastPromptBeacon = 0;
    std::map<std::string, Member> _members;  // by peer id, not this one
    std::vector<Link> _links;
    std::map<uint32_t, int64_t> _suspects;  // address (network order) to the end of its suspicion, ms
    struct Admission {
        double tokens = 0;
        int64_t at = 0;  // ms
    };
    std::map<uint32_t, Admission> _admission;  // by sending address
    int _lastEstimate = 1;
    int _pumpId = 0;

    // Everything below, and the ENet host and the sockets, are shared with the keeper thread.
    mutable std::recursive_mutex _mutex;
    std::condition_variable_any _keeperWake;
    std::thread _keeper;
    bool _stopKeeper = false;
    int64_t _lastPoll = 0;
    std::vector<_ENetEvent> _early;  // what the keeper took, in its order
};

}  // namespace platform
