#include "platform/image/BitmapData.h"

#include <algorithm>

namespace platform {

BitmapData::BitmapData(int width, int height, uint32_t fill)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * _height, fill) {}

void BitmapData::fill(uint32_t argb) {
    std::fill(_pixels.begin(), _pixels.end(), argb);
}

void BitmapData::fillRect(PixelRect r, uint32_t argb) {
    int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    int x1 = std::min(_width, r.x + r.width), y1 = std::min(_height, r.y + r.height);
    for (int y = y0; y < y1; ++y) std::fill(&_pixels[y * _width + x0], &_pixels[y * _width + x1], argb);
}

void BitmapData::copyRect(const BitmapData& src, PixelRect r, int x, int y) {
    // Clip the source rectangle to the source, then the destination to this bitmap.
    int sx = r.x, sy = r.y, w = r.width, h = r.height;
    if (sx < 0) {
        x -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        y -= sy;
        h += sy;
        sy = 0;
    }
    w = std::min(w, src._width - sx);
    h = std::min(h, src._height - sy);
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    w = std::min(w, _width - x);
    h = std::min(h, _height - y);
    if (w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row)
        std::copy_n(&src._pixels[(sy + row) * src._width + sx], w, &_pixels[(y + row) * _width + x]);
}

void BitmapData::dispose() {
    _pixels.clear();
    _pixels.shrink_to_fit();
    _width = _height = 0;
}

void BitmapData::keepRows(int height) {
    if (height < 0 || height >= _height) return;
    _height = height;
    _pixels.resize(static_cast<size_t>(_width) * height);
    _pixels.shrink_to_fit();
    if (height == 0) _width = 0;
}

PixelRect BitmapData::opaqueBounds() const {
    int l = _width, t = _height, r = -1, b = -1;
    for (int y = 0; y < _height; ++y) {
        const uint32_t* row = &_pixels[static_cast<size_t>(y) * _width];
        for (int x = 0; x < _width; ++x)
            if (row[x] >> 24) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    }
    if (r < 0) return {};
    return {l, t, r - l + 1, b - t + 1};
}

uint32_t BitmapData::premultiply(uint32_t c) {
    uint32_t a = c >> 24;
    auto ch = [a](uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (ch((c >> 16) & 0xff) << 16) | (ch((c >> 8) & 0xff) << 8) | ch(c & 0xff);
}

uint32_t BitmapData::unpremultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 0) return 0;
    auto ch = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (ch((c >> 16) & 0xff) << 16) | (ch((c >> 8) & 0xff) << 8) | ch(c & 0xff);
}

BitmapData BitmapData::unpremultiplied() const {
    BitmapData out = *this;
    for (auto& c : out._pixels)
        if ((c >> 24) != 0xff) c = unpremultiply(c);
    return out;
}

uint32_t BitmapData::straightPixel(int x, int y) const {
    return unpremultiply(pixel(x, y));
}

}  // namespace platform
