#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A bitmap of premultiplied ARGB pixels (0xAARRGGBB in host order, which is cairo's ARGB32 and
// SDL's ARGB8888), rows from the top, no padding.
//
// A large transparent bitmap costs no memory until its rows are drawn: an atlas page of 16 MB whose
// art fills a third of it keeps a third resident.
class BitmapData {
  public:
    BitmapData() = default;
    BitmapData(int width, int height, uint32_t fill = 0);
    ~BitmapData();
    BitmapData(const BitmapData& other);
    BitmapData& operator=(const BitmapData& other);
    BitmapData(BitmapData&& other) noexcept;
    BitmapData& operator=(BitmapData&& other) noexcept;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    uint32_t* pixels() { return _pixels; }
    const uint32_t* pixels() const { return _pixels; }
    uint32_t pixel(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    void setPixel(int x, int y, uint32_t argb) { _pixels[static_cast<size_t>(y) * _width + x] = argb; }

    void fill(uint32_t argb);
    void fillRect(PixelRect rect, uint32_t argb);
    // Copies `rect` of `source` to (x, y) here, clipped to both bitmaps.
    void copyRect(const BitmapData& source, PixelRect rect, int x, int y);
    void dispose();
    // Keeps only the top rows (a texture of a partly filled page needs no more).
    void keepRows(int height);
    // The smallest rectangle holding every pixel whose alpha is not 0 (empty when none).
    PixelRect opaqueBounds() const;

    // Straight (not premultiplied) ARGB of one pixel.
    uint32_t straightPixel(int x, int y) const;
    static uint32_t premultiply(uint32_t straightArgb);
    static uint32_t unpremultiply(uint32_t premultipliedArgb);
    // A straight-alpha copy, for a renderer that cannot blend premultiplied pixels.
    BitmapData unpremultiplied() const;

  private:
    size_t count() const { return static_cast<size_t>(_width) * _height; }
    void allocate(size_t count, bool zeroed);
    void release();

    int _width = 0, _height = 0;
    uint32_t* _pixels = nullptr;
    size_t _bytes = 0;     // reserved: mapped pages, or the heap block
    bool _mapped = false;  // straight from the kernel, zero until written
};

}  // namespace platform
