#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/storage/LocalStore.h"

// The stored profile is outside input: a damaged disk or a hand-edited file must never crash the game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("tarvolo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove(entry.path(), ec);
    std::ofstream(dir / "user.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    auto result = platform::LocalStore::open("user", dir);
    (void)result.store->get("user");
    return 0;
}
