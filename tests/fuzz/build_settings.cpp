// libFuzzer target: "build-settings.json" as a replaced application folder may hold it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzScratch.h"
#include "platform/services/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs quiet() just once, when the static is initialised on the first
    // input.
    static bool ready = (fuzzsupport::quiet(), true);
    (void)ready;
    auto settings = platform::BuildSettings::parse(std::string(reinterpret_cast<const char*>(data), size));
    // Refused text ends the run; for accepted text each reader below must cope with whatever the
    // settings hold.
    if (!settings) return 0;
    (void)settings->problems();
    (void)settings->secrets();
    (void)settings->advertKeys("ios");
    (void)settings->analyticsApiKey("android");
    (void)settings->iosAppPageLink();
    (void)settings->androidStoreLink();
    return 0;
}
