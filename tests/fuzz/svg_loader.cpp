// libFuzzer target: a symbol file of the art, which a replaced application folder may hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/FuzzScratch.h"
#include "platform/vector/SvgLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::quiet(), true);
    (void)ready;
    std::vector<std::string> problems;
    auto clip = platform::svg::load(std::string(reinterpret_cast<const char*>(data), size), problems);
    if (!clip) __builtin_trap();
    (void)clip->totalFrames();
    return 0;
}
