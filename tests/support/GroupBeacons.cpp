/*
 * Two loopback endpoints for tests of group networking: one listens for multicast beacons and
 * reads a port out of them, the other opens ENet links to such a port. A port from nextPort can go
 * straight to connect. After that service has to be called again and again, because ENet advances
 * handshakes and deliveries only while its host is serviced. Neither nextPort nor service waits
 * for traffic.
 */
#include "support/GroupBeacons.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace testsupport {

BeaconEar::BeaconEar(const platform::NetGroupSettings& settings) {
    _socket = socket(AF_INET, SOCK_DGRAM, 0);
    if (_socket < 0) return;
    int one = 1;
    // Must come before bind: sockets share one multicast port only if each has set this.
    setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in bindAddr{};
    bindAddr.sin_family = AF_INET;
    bindAddr.sin_port = htons(settings.port);
    inet_pton(AF_INET, settings.multicastAddress.c_str(), &bindAddr.sin_addr);
    ip_mreq mreq{};
    mreq.imr_multiaddr = bindAddr.sin_addr;
    inet_pton(AF_INET, "127.0.0.1", &mreq.imr_interface);
    if (bind(_socket, reinterpret_cast<sockaddr*>(&bindAddr), sizeof bindAddr) != 0 ||
        setsockopt(_socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) != 0) {
        close(_socket);
        _socket = -1;
        return;
    }
    fcntl(_socket, F_SETFL, O_NONBLOCK);
}

BeaconEar::~BeaconEar() {
    if (_socket >= 0) close(_socket);
}

int BeaconEar::nextPort() {
    char buf[600];
    ssize_t n = _socket < 0 ? -1 : recv(_socket, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    std::string beacon(buf, static_cast<size_t>(n));
    auto last = beacon.rfind('\n');
    // A newline at 0 would make last - 1 wrap round and the next search start from the end.
    if (last == std::string::npos || last == 0) return 0;
    auto before = beacon.rfind('\n', last - 1);
    if (before == std::string::npos) return 0;
    // The port is the text between the last two newlines: "a\nb\n4242\n" has them at 3 and 8, so
    // four characters from 4 give 4242.
    return std::atoi(beacon.substr(before + 1, last - before - 1).c_str());
}

RawPeer::RawPeer(size_t peers, const char* address) {
    if (enet_initialize() != 0) return;
    ENetAddress a{};
    enet_address_set_host(&a, address);
    // The port stays 0, so the system picks a free one.
    _host = enet_host_create(&a, peers, 2, 0, 0);
}

RawPeer::~RawPeer() {
    if (_host) enet_host_destroy(_host);
}

void RawPeer::service() {
    ENetEvent ev;
    while (_host && enet_host_service(_host, &ev, 0) > 0) {
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
            ++_received;
            // A received packet belongs to the caller, who has to destroy it.
            enet_packet_destroy(ev.packet);
        }
        if (ev.type == ENET_EVENT_TYPE_DISCONNECT) _disconnected.push_back(ev.peer);
    }
}

ENetPeer* RawPeer::connect(int port) {
    ENetAddress a{};
    enet_address_set_host(&a, "127.0.0.1");
    a.port = static_cast<enet_uint16>(port);
    return _host ? enet_host_connect(_host, &a, 2, 0) : nullptr;
}

void RawPeer::send(ENetPeer* peer, const std::string& bytes) {
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    // Sends the queued packet now instead of at the next service.
    enet_host_flush(_host);
}

void RawPeer::sayGroupHello(ENetPeer* peer, const platform::NetGroupSettings& settings,
                            const std::string& id) {
    send(peer, std::string("\x01") + settings.name + "\n" + id);
}

}  // namespace testsupport
