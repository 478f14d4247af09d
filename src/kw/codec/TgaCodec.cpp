/*
 * Converts bitmaps to and from an 18-byte header followed by four bytes per pixel in blue, green,
 * red, alpha order. encode() asks the bitmap for straight pixels, and decode() premultiplies each
 * one again before storing it.
 */
#include "kw/codec/TgaCodec.h"

namespace kw {

std::vector<uint8_t> TgaCodec::encode(const platform::BitmapData& image) {
    const int w = image.width(), h = image.height();
    // Zero-filled, so header bytes that are not set below stay 0. The cast makes the size product
    // run in size_t rather than int.
    std::vector<uint8_t> out(18 + static_cast<size_t>(w) * h * 4, 0);
    out[2] = 2;
    out[12] = static_cast<uint8_t>(w & 0xff);
    // Sizes are stored low byte first: a width of 300 becomes 44, then 1.
    out[13] = static_cast<uint8_t>((w >> 8) & 0xff);
    out[14] = static_cast<uint8_t>(h & 0xff);
    out[15] = static_cast<uint8_t>((h >> 8) & 0xff);
    out[16] = 32;
    out[17] = 0x28;
    size_t p = 18;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t argb = image.straightPixel(x, y);
            out[p++] = static_cast<uint8_t>(argb & 0xff);
            out[p++] = static_cast<uint8_t>((argb >> 8) & 0xff);
            out[p++] = static_cast<uint8_t>((argb >> 16) & 0xff);
            out[p++] = static_cast<uint8_t>((argb >> 24) & 0xff);
        }
    return out;
}

platform::BitmapData TgaCodec::decode(const std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return platform::BitmapData();
    };
    if (bytes.size() < 18) return fail("TGA header is cut short");
    // The value is signed, so a stored size of 32768 or more reads as negative and is refused
    // below.
    auto s16 = [&](size_t at) { return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    const int w = s16(12), h = s16(14);
    if (w < 0 || h < 0) return fail("TGA size is negative");
    // A 2 by 2 image needs 18 + 16 = 34 bytes; extra bytes after the pixels are ignored.
    if (bytes.size() < 18 + static_cast<size_t>(w) * h * 4) return fail("TGA pixels are cut short");
    platform::BitmapData out(w, h);
    size_t p = 18;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            uint32_t argb = bytes[p] | (bytes[p + 1] << 8) | (bytes[p + 2] << 16) |
                            (static_cast<uint32_t>(bytes[p + 3]) << 24);
            out.setPixel(x, y, platform::BitmapData::premultiply(argb));
        }
    return out;
}

}  // namespace kw
