#include "controller/desktop/DesktopDeviceIdService.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/files/Files.h"

namespace controller {

std::string DesktopDeviceIdService::deviceId(const std::string& salt) {
    std::string machine = platform::Files::readText("/etc/machine-id").value_or("");
    if (machine.empty()) {
        char host[256] = {};
        if (::gethostname(host, sizeof host - 1) == 0) machine = host;
    }
    // FNV-1a, so the id says nothing of the machine id or the salt it came from.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : machine + "\n" + salt) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

}  // namespace controller
