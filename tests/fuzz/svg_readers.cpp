// libFuzzer target: the readers of the art's attribute values (numbers, colours, transforms, paths).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vector/SvgReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    namespace svg = platform::svg;
    (void)svg::numbers(text.c_str());
    (void)svg::number(text, 1);
    (void)svg::parseColor(text);
    std::vector<std::string> problems;
    (void)svg::parseTransform(text, problems);
    platform::Path path;
    (void)svg::parsePathData(text, path);
    return 0;
}
