/*
 * Moves the calling thread into a new network namespace, brings up its loopback and can drop the
 * packets arriving there. Namespace membership belongs to the thread, so construct, cut and
 * destroy the object on the same one.
 */
#include "support/PrivateNetwork.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace testsupport {

PrivateNetwork::PrivateNetwork() {
    _previous = open("/proc/self/ns/net", O_RDONLY);
    if (_previous < 0) {
        _error = std::string("cannot open the current namespace: ") + std::strerror(errno);
        return;
    }
    if (unshare(CLONE_NEWNET) != 0) {
        _error = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
        return;
    }
    // Kept apart from _ok, so the destructor leads the thread back even when the loopback step
    // fails.
    _entered = true;
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq req{};
    std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = s >= 0 && ioctl(s, SIOCGIFFLAGS, &req) == 0;
    // A new namespace starts with its loopback down.
    req.ifr_flags |= IFF_UP | IFF_MULTICAST;
    up = up && ioctl(s, SIOCSIFFLAGS, &req) == 0;
    if (s >= 0) close(s);
    if (!up) {
        _error = std::string("cannot bring the loopback up: ") + std::strerror(errno);
        return;
    }
    _ok = true;
}

bool PrivateNetwork::cut(bool on) {
    // Asking for the present state runs no command.
    if (!_ok || on == _cut) return _ok;
    // Run from this thread, the command starts inside the namespace.
    const char* command =
        on ? "nft 'add table ip cut; add chain ip cut in { type filter hook input priority 0; "
             "policy drop; }' 2>/dev/null"
           : "nft delete table ip cut 2>/dev/null";
    if (std::system(command) != 0) return false;
    _cut = on;
    return true;
}

PrivateNetwork::~PrivateNetwork() {
    // Must precede setns, because nft acts on the namespace the thread is in.
    if (_cut) cut(false);
    if (_previous < 0) return;
    if (_entered) setns(_previous, CLONE_NEWNET);
    close(_previous);
}

}  // namespace testsupport
