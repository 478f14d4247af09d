// libFuzzer target: "mobile.config" as a replaced application folder may hold it. Every reader of
// the source on every key, then the game's configuration over it: faults are ConfigErrors, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/MobileConfig.h"
#include "app/MobileFileConfigSource.h"
#include "fuzz/support/FuzzScratch.h"
#include "kw/config/ConfigError.h"

using app::MobileFileConfigSource;

namespace {
template <class F>
void refusedAsConfigError(F&& read) {
    try {
        read();
    } catch (const kw::ConfigError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::quiet(), true);
    (void)ready;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto source = MobileFileConfigSource::fromText(text);
        for (const auto& key : source.getAllKeys()) {
            refusedAsConfigError([&] { (void)source.getString(key); });
            refusedAsConfigError([&] { (void)source.getBoolean(key); });
            (void)source.getBoolean(key, false);
            refusedAsConfigError([&] { (void)source.getUnsigned(key); });
            refusedAsConfigError([&] { (void)source.getJsonObject(key).dump(); });
            refusedAsConfigError([&] { (void)source.getFacebookIds(key); });
        }
        refusedAsConfigError([&] {
            auto& config = app::MobileConfig::initInstance(source);
            (void)config.jsonConfig().dump();
            if (config.version() < 0) __builtin_trap();
        });
    } catch (const kw::ConfigError&) {
    }
    app::MobileConfig::resetForTests();
    return 0;
}
