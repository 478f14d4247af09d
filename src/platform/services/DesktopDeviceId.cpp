#include "platform/services/DesktopDeviceId.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/core/Debug.h"
#include "platform/storage/LocalStore.h"

namespace platform {

namespace {
uint64_t fnv1a(const std::string& s, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex64(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}
}  // namespace

std::string DesktopDeviceId::storedSeed(const nlohmann::json& data) {
    auto it = data.find("seed");
    if (it == data.end() || !it->is_string()) return {};
    const std::string& seed = it->get_ref<const std::string&>();
    return seed.size() == SEED_CHARS ? seed : std::string();
}

std::string DesktopDeviceId::deviceId(const std::string& salt) {
    auto opened = LocalStore::open("device");
    std::string seed = storedSeed(opened.store->data());
    bool fresh = seed.empty();
    // A new seed is a new device id: whoever reads the trace learns why the id changed.
    if (!opened.message.empty())
        Debug::warn("DeviceId: " + opened.message + (fresh ? "; the id changes" : ""));
    else if (fresh && opened.store->has("seed"))
        Debug::warn("DeviceId: the stored seed is not 32 characters long; the id changes");
    if (fresh) {
        std::random_device rd;
        seed = hex64((uint64_t(rd()) << 32) ^ rd()) + hex64((uint64_t(rd()) << 32) ^ rd());
        opened.store->set("seed", seed);
        if (!opened.store->flush())
            Debug::warn("DeviceId: the seed could not be stored; the id changes next run");
    }
    Debug::trace("DeviceId: id given");
    return hex64(fnv1a(salt + "\n" + seed)) + hex64(fnv1a(seed + "\n" + salt));
}

}  // namespace platform
