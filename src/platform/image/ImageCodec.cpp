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
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto px = straight(b);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(px.data(), b.width(), b.height(), 32, b.width() * 4,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!s) return SDL_GetError();
    int rc = png ? IMG_SavePNG(s.get(), file.c_str()) : IMG_SaveJPG(s.get(), file.c_str(), quality);
    if (rc != 0) return std::string("cannot write ") + file.string() + ": " + IMG_GetError();
    return {};
}
}  // namespace

std::string ImageCodec::writePng(const BitmapData& b, const std::filesystem::path& file) {
    return write(b, file, true, 0);
}

std::string ImageCodec::writeJpeg(const BitmapData& b, const std::filesystem::path& file, int quality) {
    return write(b, file, false, quality);
}

BitmapData ImageCodec::read(const std::filesystem::path& file, std::string* error) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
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
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out.setPixel(x, y, BitmapData::premultiply(row[x]));
    }
    return out;
}

}  // namespace platform
