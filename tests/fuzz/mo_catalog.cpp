#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/i18n/MoCatalog.h"

// Catalogue files come from the asset folder, which a user can replace.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto catalog =
        platform::MoCatalog::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (catalog) (void)catalog->find("Play");
    return 0;
}
