#pragma once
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
};

}  // namespace platform
