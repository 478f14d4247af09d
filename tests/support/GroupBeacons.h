#pragma once
#include <string>
#include <vector>

#include "platform/net/NetGroup.h"

struct _ENetHost;
struct _ENetPeer;

namespace testsupport {

// Hears a group's beacons on the loopback, as anyone on the network could, to learn a member's ENet
// port from them.
class BeaconEar {
  public:
    explicit BeaconEar(const platform::NetGroupSettings& settings);
    ~BeaconEar();
    BeaconEar(const BeaconEar&) = delete;
    BeaconEar& operator=(const BeaconEar&) = delete;
    bool ok() const { return _socket >= 0; }
    // The ENet port the next waiting beacon announces; 0 when none waits.
    int nextPort();

  private:
    int _socket = -1;
};

// A host of someone else on the network that speaks ENet to a member's port directly, bound to an
// address of its own on the loopback.
class RawPeer {
  public:
    explicit RawPeer(size_t peers, const char* address = "127.0.0.3");
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    bool ok() const { return _host != nullptr; }
    // Answers its links and drops what it receives; counts the connections that closed.
    void service();
    _ENetPeer* connect(int port);
    void send(_ENetPeer* peer, const std::string& bytes);
    // The group's own hello, naming `id` as this member: all a neighbour has to say.
    void sayGroupHello(_ENetPeer* peer, const platform::NetGroupSettings& settings, const std::string& id);
    const std::vector<_ENetPeer*>& disconnected() const { return _disconnected; }
    size_t received() const { return _received; }

  private:
    _ENetHost* _host = nullptr;
    std::vector<_ENetPeer*> _disconnected;
    size_t _received = 0;
};

}  // namespace testsupport
