/*
 * Owns a block of 32-bit pixels and offers drawing, copying, trimming and alpha conversion on it.
 * allocate() takes the block from mmap or from the heap depending on its size, and _mapped records
 * which, so that release() and keepRows() give memory back the same way. A bitmap without pixels
 * holds a null pointer and no block. Copies are deep; moves hand the block over and leave the
 * source 0 by 0.
 */
#include "platform/image/BitmapData.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

namespace {
// From this size on the pages come from the kernel: zero without being touched, and handed back
// at once when freed (the allocator would keep them, or zero them again on reuse).
constexpr size_t MAPPED_FROM = size_t(1) << 20;  // bytes

size_t pageSize() {
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}
// Rounds up to whole pages: with pages of 4096 bytes, 5000 becomes 8192, and 8192 stays as it is.
size_t roundToPages(size_t bytes) {
    return (bytes + pageSize() - 1) / pageSize() * pageSize();
}
}  // namespace

// A negative side counts as 0, which gives an empty bitmap. Zeroed memory is asked for only when
// the fill is 0, since any other fill overwrites every pixel anyway.
BitmapData::BitmapData(int width, int height, uint32_t fill)
    : _width(std::max(0, width)), _height(std::max(0, height)) {
    allocate(count(), fill == 0);
    if (fill != 0) std::fill_n(_pixels, count(), fill);
}

BitmapData::~BitmapData() {
    release();
}

BitmapData::BitmapData(const BitmapData& other) : _width(other._width), _height(other._height) {
    allocate(count(), false);
    // An empty bitmap has null pointers, which memcpy must not be given. The copy writes every
    // page, so a large sparse bitmap becomes fully resident in its copy.
    if (count()) std::memcpy(_pixels, other._pixels, count() * sizeof(uint32_t));
}

BitmapData& BitmapData::operator=(const BitmapData& other) {
    if (this != &other) {
        // The copy is made before the old block is released: if allocation throws, this bitmap is
        // unchanged.
        BitmapData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

BitmapData::BitmapData(BitmapData&& other) noexcept
    : _width(other._width),
      _height(other._height),
      _pixels(other._pixels),
      _bytes(other._bytes),
      _mapped(other._mapped) {
    // The source must forget the block, or both destructors would free it.
    other._width = other._height = 0;
    other._pixels = nullptr;
    other._bytes = 0;
    other._mapped = false;
}

BitmapData& BitmapData::operator=(BitmapData&& other) noexcept {
    if (this != &other) {
        release();
        _width = other._width, _height = other._height;
        _pixels = other._pixels, _bytes = other._bytes, _mapped = other._mapped;
        other._width = other._height = 0;
        other._pixels = nullptr;
        other._bytes = 0;
        other._mapped = false;
    }
    return *this;
}

void BitmapData::allocate(size_t n, bool zeroed) {
    if (n == 0) return;
    size_t bytes = n * sizeof(uint32_t);
    // Decided on bytes, not pixels: 512 by 512 is exactly 1 MiB and is mapped. This path ignores
    // `zeroed`, because anonymous pages read as zero in any case.
    if (bytes >= MAPPED_FROM) {
        size_t reserved = roundToPages(bytes);
        void* p = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        _pixels = static_cast<uint32_t*>(p);
        _bytes = reserved;
        _mapped = true;
        return;
    }
    void* p = zeroed ? std::calloc(n, sizeof(uint32_t)) : std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    _pixels = static_cast<uint32_t*>(p);
    _bytes = bytes;
    _mapped = false;
}

void BitmapData::release() {
    if (_pixels) {
        if (_mapped)
            munmap(_pixels, _bytes);
        else
            std::free(_pixels);
    }
    _pixels = nullptr;
    _bytes = 0;
    _mapped = false;
}

void BitmapData::fill(uint32_t argb) {
    std::fill_n(_pixels, count(), argb);
}

void BitmapData::fillRect(PixelRect r, uint32_t argb) {
    int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    int x1 = std::min(_width, r.x + r.width), y1 = std::min(_height, r.y + r.height);
    for (int y = y0; y < y1; ++y) std::fill(&_pixels[y * _width + x0], &_pixels[y * _width + x1], argb);
}

void BitmapData::copyRect(const BitmapData& src, PixelRect r, int x, int y) {
    // Clip the source rectangle to the source, then the destination to this bitmap.
    int sx = r.x, sy = r.y, w = r.width, h = r.height;
    // Cutting columns off the left of the source moves the destination right by as many: r.x = -3,
    // width 10 and x = 5 become sx = 0, w = 7 and x = 8.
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
    // The reverse case: columns left of this bitmap are skipped in the source too. sx grows by
    // what w loses, so the right edge clipped above still holds.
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
    release();
    _width = _height = 0;
}

// Can only shrink: a negative height, or one not below the current height, changes nothing. The
// block keeps its kind, so a mapped bitmap stays mapped even when it falls below MAPPED_FROM.
void BitmapData::keepRows(int height) {
    if (height < 0 || height >= _height) return;
    _height = height;
    if (height == 0) {
        dispose();
        return;
    }
    size_t bytes = count() * sizeof(uint32_t);
    if (_mapped) {
        // The rows below go back to the kernel where they stand: nothing is copied.
        size_t kept = roundToPages(bytes);
        // Only whole pages can go back. With 4096-byte pages, 10 rows of 1000 pixels take 40000
        // bytes and keep 40960. _bytes must follow, since release() unmaps that length.
        if (kept < _bytes) {
            munmap(reinterpret_cast<char*>(_pixels) + kept, _bytes - kept);
            _bytes = kept;
        }
    } else if (void* p = std::realloc(_pixels, bytes)) {
        _pixels = static_cast<uint32_t*>(p);
        _bytes = bytes;
    }
}

PixelRect BitmapData::opaqueBounds() const {
    // The bounds start inside out, so the first visible pixel sets all four; r still at -1
    // afterwards means there was none. A lone pixel at (3, 5) gives {3, 5, 1, 1}.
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
    // Adding 127 rounds to the nearest value: channel 100 at alpha 128 gives 12927 / 255 = 50.
    auto ch = [a](uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (ch((c >> 16) & 0xff) << 16) | (ch((c >> 8) & 0xff) << 8) | ch(c & 0xff);
}

// Alpha 0 has no colour to recover and would divide by zero, so it gives 0. At alpha 128, channel
// 50 gives 12814 / 128 = 100. The cap at 255 catches a channel larger than its alpha, which would
// otherwise spill into the next one.
uint32_t BitmapData::unpremultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 0) return 0;
    auto ch = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (ch((c >> 16) & 0xff) << 16) | (ch((c >> 8) & 0xff) << 8) | ch(c & 0xff);
}

BitmapData BitmapData::unpremultiplied() const {
    BitmapData out = *this;
    // Opaque pixels are the same in both forms and are skipped.
    for (size_t i = 0, n = out.count(); i < n; ++i)
        if ((out._pixels[i] >> 24) != 0xff) out._pixels[i] = unpremultiply(out._pixels[i]);
    return out;
}

uint32_t BitmapData::straightPixel(int x, int y) const {
    return unpremultiply(pixel(x, y));
}

}  // namespace platform
