#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzScratch.h"
#include "platform/storage/LocalStore.h"

// The stored profile is outside input: a damaged disk or a hand-edited file must never crash the game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeOnly("user.json", data, size);
    auto result = platform::LocalStore::open("user", fuzzsupport::scratch());
    (void)result.store->get("user");
    return 0;
}
