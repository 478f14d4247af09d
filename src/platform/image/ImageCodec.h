#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/image/BitmapData.h"

namespace platform {

// PNG and JPEG files of bitmaps (SDL2_image underneath).
class ImageCodec {
  public:
    // Each answers an empty string on success, else what went wrong.
    static std::string writePng(const BitmapData& bitmap, const std::filesystem::path& file);
    static std::string writeJpeg(const BitmapData& bitmap, const std::filesystem::path& file,
                                 int quality = 90);
    // Reads a PNG or JPEG into premultiplied pixels; an empty bitmap and `error` set on failure.
    static BitmapData read(const std::filesystem::path& file, std::string* error = nullptr);
    // Decodes PNG or JPEG bytes (loaded from outside) into premultiplied pixels. Any other format, and a
    // picture whose header claims more than `maxPixels`, is refused before decoding.
    static BitmapData decode(const std::string& bytes, std::string* error = nullptr,
                             uint64_t maxPixels = 4096ull * 4096ull);
    // "png" or "jpeg" from the first bytes, else empty.
    static std::string sniff(const std::string& bytes);
};

}  // namespace platform
