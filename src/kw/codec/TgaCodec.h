#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/BitmapData.h"

namespace kw {

// 32-bit uncompressed TGA, first row at the top, straight (not premultiplied) alpha.
class TgaCodec {
  public:
    static std::vector<uint8_t> encode(const platform::BitmapData& image);
    // Reads only its own layout. Bytes too short for the size they announce, or a negative size,
    // give an empty bitmap and say why in *error.
    static platform::BitmapData decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace kw
