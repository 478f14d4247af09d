// libFuzzer target: "device.json", the seed of the desktop device id in the storage folder.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzScratch.h"
#include "platform/files/Files.h"
#include "platform/services/DesktopDeviceId.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzzsupport::quiet();
        platform::Files::setStorageDirectory(fuzzsupport::scratch());
        return true;
    }();
    (void)ready;
    fuzzsupport::writeOnly("device.json", data, size);
    auto id = platform::DesktopDeviceId().deviceId("salt");
    if (id.size() != 32) __builtin_trap();
    // The seed it kept gives the same id again.
    if (platform::DesktopDeviceId().deviceId("salt") != id) __builtin_trap();
    return 0;
}
