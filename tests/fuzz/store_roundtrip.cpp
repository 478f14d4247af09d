// libFuzzer target: the stored profile file behind the saved records, as a damaged disk or a hand
// edit leaves it. Loaded, checked, saved and loaded again: the second load must equal the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/FuzzScratch.h"
#include "mobile/cache/MobileClientCache.h"
#include "platform/files/Files.h"

using mobile::MobileClientCache;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzzsupport::quiet();
        platform::Files::setStorageDirectory(fuzzsupport::scratch());
        return true;
    }();
    (void)ready;
    fuzzsupport::writeOnly("user.json", data, size);
    MobileClientCache::resetInstance();
    auto& first = MobileClientCache::instance();
    if (!first.cache().is_object()) std::abort();
    // What a record reads and writes back: its entry, or an empty object in its place.
    auto entry = first.getInfo("user");
    if (!entry.is_object() && !entry.is_array() && !entry.is_string() && !entry.is_number() &&
        !entry.is_boolean())
        std::abort();
    first.setInfo("user", entry, true);
    const nlohmann::json loaded = first.cache();

    MobileClientCache::resetInstance();
    if (MobileClientCache::instance().cache() != loaded) std::abort();
    MobileClientCache::resetInstance();
    return 0;
}
