#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image/BitmapData.h"
#include "platform/image/ImageCodec.h"

namespace vectortest {

// Compares with a golden PNG next to the test; TARVOLO_UPDATE_GOLDEN=1 rewrites it. Answers the
// largest channel difference, or -1 when the golden is missing or of another size.
inline int compareGolden(const platform::BitmapData& got, const std::string& relPath) {
    std::filesystem::path file = std::filesystem::path(TARVOLO_TEST_DIR) / relPath;
    if (std::getenv("TARVOLO_UPDATE_GOLDEN")) platform::ImageCodec::writePng(got, file);
    auto want = platform::ImageCodec::read(file);
    if (want.width() != got.width() || want.height() != got.height()) return -1;
    int worst = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            uint32_t a = got.pixel(x, y), b = want.pixel(x, y);
            for (int s = 0; s < 32; s += 8)
                worst = std::max(
                    worst, std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff)));
        }
    return worst;
}

// Writes a picture for a developer to look at (TARVOLO_ART_PREVIEW=dir).
inline void preview(const platform::BitmapData& bmp, const std::string& name) {
    if (const char* dir = std::getenv("TARVOLO_ART_PREVIEW"))
        platform::ImageCodec::writePng(bmp, std::filesystem::path(dir) / (name + ".png"));
}

}  // namespace vectortest
