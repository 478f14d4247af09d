#pragma once
#include <cstdint>

namespace kw {

// How the content loader treats what it loaded. It never runs code: content is pictures or data.
struct LoaderContext {
    bool decodePictures = true;                     // PNG and JPEG become pixels
    uint64_t maxPicturePixels = 4096ull * 4096ull;  // bigger pictures are refused before decoding
};

}  // namespace kw
