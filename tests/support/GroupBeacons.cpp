#include "support/GroupBeacons.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace testsupport {

BeaconEar::BeaconEar(const platform::NetGroupSettings& settings) {
    _socket = socket(AF_INET, SOCK_DGRAM, 0);
    if (_socket < 0) return;
    int one = 1;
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
    if (last == std::string::npos || last == 0) return 0;
    auto before = beacon.rfind('\n', last - 1);
    if (before == std::string::npos) return 0;
    return std::atoi(beacon.substr(before + 1, last - before - 1).c_str());
}

}  // namespace testsupport
