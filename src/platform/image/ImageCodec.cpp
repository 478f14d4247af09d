/*
 * Moves bitmaps to and from PNG and JPEG through SDL_image, converting between the premultiplied
 * pixels in memory and the straight alpha in files. Both writers share write(), and both readers
 * end in premultiplied(), which takes over the loaded surface. decode() first checks the signature
 * and the size declared in the header, so that an oversized picture is turned away before its
 * pixels are allocated.
 */
#include "platform/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace platform {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Files hold straight alpha.
std::vector<uint32_t> straight(const BitmapData& b) {
    std::vector<uint32_t> out(b.pixels(), b.pixels() + static_cast<size_t>(b.width()) * b.height());
    for (auto& p : out) p = BitmapData::unpremultiply(p);
    return out;
}

std::string write(const BitmapData& b, const std::filesystem::path& file, bool png, int quality) {
    if (b.empty()) return "empty bitmap";
    std::error_code ec;
    // A failure here is not reported by itself: ec keeps it from throwing, and saving into the
    // absent directory then fails with a message.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The surface made from these pixels only points at them, so px must outlive it. Being
    // declared first, it is destroyed last.
    auto px = straight(b);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(px.data(), b.width(), b.height(), 32, b.width() * 4,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!s) return SDL_GetError();
    int rc = png ? IMG_SavePNG(s.get(), file.c_str()) : IMG_SaveJPG(s.get(), file.c_str(), quality);
    if (rc != 0) return std::string("cannot write ") + file.string() + ": " + IMG_GetError();
    return {};
}
// Width and height as the file's header declares them: PNG's IHDR, JPEG's first start-of-frame.
bool declaredSize(const std::string& b, bool png, uint64_t& w, uint64_t& h) {
    auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(b[i])); };
    if (png) {
        // The signature takes 8 bytes and the chunk length 4, so the chunk type is at 12, the
        // width at 16 and the height at 20, both big-endian: 00 00 01 00 is 256.
        if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return false;
        w = byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19);
        h = byte(20) << 24 | byte(21) << 16 | byte(22) << 8 | byte(23);
        return true;
    }
    // Starts after the two-byte start-of-image marker and walks from segment to segment.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byte(i) != 0xff) return false;
        uint64_t marker = byte(i + 1);
        // Extra 0xff bytes may pad the space before a marker; step over one at a time.
        if (marker == 0xff) {
            ++i;
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            i += 2;
            continue;
        }
        uint64_t length = byte(i + 2) << 8 | byte(i + 3);
        // 0xc4, 0xc8 and 0xcc lie in the start-of-frame range but are not frames, so their bytes
        // must not be read as a size.
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (i + 9 > b.size()) return false;
            // After the length comes one byte of sample precision, then the height, before the
            // width.
            h = byte(i + 5) << 8 | byte(i + 6);
            w = byte(i + 7) << 8 | byte(i + 8);
            return true;
        }
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // puts the next marker at 20; anything under 2 is malformed.
        if (length < 2) return false;
        i += 2 + length;
    }
    return false;
}

BitmapData premultiplied(SurfacePtr loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return {};
    }
    SurfacePtr s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!s) {
        if (error) *error = SDL_GetError();
        return {};
    }
    BitmapData out(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, since SDL may pad them, while BitmapData has no padding.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out.setPixel(x, y, BitmapData::premultiply(row[x]));
    }
    return out;
}
}  // namespace

std::string ImageCodec::writePng(const BitmapData& b, const std::filesystem::path& file) {
    return write(b, file, true, 0);
}

std::string ImageCodec::writeJpeg(const BitmapData& b, const std::filesystem::path& file, int quality) {
    return write(b, file, false, quality);
}

BitmapData ImageCodec::read(const std::filesystem::path& file, std::string* error) {
    return premultiplied(SurfacePtr(IMG_Load(file.c_str())), error);
}

std::string ImageCodec::sniff(const std::string& bytes) {
    // rfind with position 0 tests the start only, so input shorter than the signature simply does
    // not match.
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return "png";
    if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xff &&
        static_cast<uint8_t>(bytes[1]) == 0xd8 && static_cast<uint8_t>(bytes[2]) == 0xff)
        return "jpeg";
    return {};
}

BitmapData ImageCodec::decode(const std::string& bytes, std::string* error, uint64_t maxPixels) {
    std::string kind = sniff(bytes);
    if (kind.empty()) {
        if (error) *error = "not a PNG or JPEG picture";
        return {};
    }
    uint64_t w = 0, h = 0;
    if (!declaredSize(bytes, kind == "png", w, h)) {
        if (error) *error = "no picture size in the header";
        return {};
    }
    // Each side is at most 32 bits wide, so the product cannot overflow 64 bits. With the default
    // limit, 4096x4096 passes and 4097x4096 is refused.
    if (w == 0 || h == 0 || w * h > maxPixels) {
        if (error) *error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " refused";
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return {};
    }
    // The 1 makes SDL_image close rw, whether or not loading succeeds. The type is named from the
    // sniffed kind, and a null surface becomes an error in premultiplied().
    return premultiplied(SurfacePtr(IMG_LoadTyped_RW(rw, 1, kind == "png" ? "PNG" : "JPG")), error);
}

}  // namespace platform
