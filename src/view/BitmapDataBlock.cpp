/*
 * Draws vector art into a page's pixels, or copies the same pixels from an earlier run's disk
 * entry. `draw` stores the drawing's state, lets `lookUp` search the cache and makes the first
 * slice; reads of `busy` make the others, and `keep` runs after the last one to write a new entry.
 * One drawing is in progress at a time, and all the steps share its members.
 */
#include "view/BitmapDataBlock.h"

#include <algorithm>
#include <cmath>

#include <atomic>
#include <cstring>

#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VNode.h"
#include "view/DiskCache.h"

namespace view {

namespace {
// Raised whenever what an entry holds, or how art is drawn, changes meaning.
constexpr const char* FORMAT = "tarvolo art 2";
constexpr uint32_t MAGIC = 0x31415254;  // "TRA1"
std::atomic<uint64_t> hitCount{0}, missCount{0};
}  // namespace

uint64_t BitmapDataBlock::cacheHits() {
    return hitCount;
}

uint64_t BitmapDataBlock::cacheMisses() {
    return missCount;
}

BitmapDataBlock::Footprint BitmapDataBlock::footprint(const platform::Rectangle& b, double textureScale) {
    Footprint fp;
    // The scale can only go down from the one asked for: bounds 4096 wide bring it to 0.5. The
    // whole-pixel box below stays in unscaled units.
    fp.scale = textureScale;
    if (b.width > 0) fp.scale = std::min(fp.scale, WIDTH / b.width);
    if (b.height > 0) fp.scale = std::min(fp.scale, HEIGHT / b.height);
    fp.left = static_cast<int>(std::floor(b.left()));
    fp.top = static_cast<int>(std::floor(b.top()));
    // Measured from the floored left edge so that partly covered pixels count: 10.3 to 20.2 gives
    // left 10 and width 11, not 10.
    fp.width = static_cast<int>(std::ceil(b.right())) - fp.left;
    fp.height = static_cast<int>(std::ceil(b.bottom())) - fp.top;
    return fp;
}

BitmapDataBlock::BitmapDataBlock() : _bitmap(WIDTH, HEIGHT) {}

void BitmapDataBlock::drawObject(const platform::VNode& source, const Footprint& fp,
                                 const platform::Rectangle& region, bool whole) {
    // Read from the right: the source's own transform, then the scale, then the move that brings
    // the footprint's corner to the region's. With left -10, scale 0.5 and region x 100, the move
    // is 105 and the corner lands at -5 + 105 = 100.
    platform::Matrix m =
        platform::Matrix::translation(region.x - fp.left * fp.scale, region.y - fp.top * fp.scale) *
        platform::Matrix::scaling(fp.scale, fp.scale) * source.matrix();
    platform::ColorTransform ct = source.colorTransform();
    // The object's own alpha is not in its colour transform, so it is multiplied in here.
    ct.alphaMultiplier *= source.alpha();
    draw(source, m, ct, region, whole);
}

void BitmapDataBlock::draw(const platform::VNode& source, const platform::Matrix& matrix,
                           const platform::ColorTransform& colorTransform, const platform::Rectangle& clip,
                           bool whole) {
    // The members below hold a single drawing, so an earlier one must be completed before they are
    // overwritten.
    finish();
    _source = &source;
    _matrix = matrix;
    _colorTransform = colorTransform;
    _clip = clip;
    // Reads the source, matrix, colours and clip set above, and must come before the first slice,
    // which copies when an entry was found.
    lookUp();
    if (!whole && clip.width * clip.height > SLICE_AREA) {
        _busy = true;
        // Rounded up to whole rows: a clip 100 wide gets slices of 50 rows. At 200 rows high it
        // takes four slices, one here and three from `busy`.
        _slice = {clip.x, clip.y, clip.width, std::min(clip.height, std::ceil(SLICE_AREA / clip.width))};
    } else {
        _busy = false;
        _slice = clip;
    }
    drawSlice();
    if (!_busy) keep();
}

bool BitmapDataBlock::busy() {
    if (!_busy) return false;
    _slice.y += _slice.height;
    if (_slice.bottom() >= _clip.bottom()) {
        // The last slice is cut to the end of the clip. This read still answers true because it
        // draws; the next one answers false.
        _slice.height = _clip.bottom() - _slice.y;
        _busy = false;
    }
    drawSlice();
    if (!_busy) keep();
    return true;
}

void BitmapDataBlock::finish() {
    while (busy()) {
    }
}

// What is already drawn stays in the page, but with the key cleared nothing unfinished reaches the
// disk. Without the reset, the next `draw` would go on reading a source that may be gone.
void BitmapDataBlock::abandon() {
    _busy = false;
    _source = nullptr;
    _key.clear();
    _kept.reset();
}

void BitmapDataBlock::lookUp() {
    // An empty key marks a drawing that cannot be cached; `keep` then writes nothing.
    _key.clear();
    _kept.reset();
    double l = std::max(0.0, std::floor(_clip.x)), t = std::max(0.0, std::floor(_clip.y));
    double r = std::min<double>(_bitmap.width(), std::ceil(_clip.right())),
           b = std::min<double>(_bitmap.height(), std::ceil(_clip.bottom()));
    _left = static_cast<int>(l), _top = static_cast<int>(t);
    _width = static_cast<int>(r - l), _height = static_cast<int>(b - t);
    // Without pixels there is nothing worth keeping.
    if (_width <= 0 || _height <= 0 || !platform::NativeStage::rasterizes()) return;
    const auto dir = DiskCache::folder("art");
    if (dir.empty()) return;
    const platform::ColorTransform* ct = _colorTransform.isIdentity() ? nullptr : &_colorTransform;
    // Where the drawing lands is not part of it: the same art moved by whole pixels draws the
    // same pixels, so a page packed otherwise still finds it.
    platform::Matrix here = platform::Matrix::translation(-_left, -_top) * _matrix;
    _key = std::string(FORMAT) + "\n" + DiskCache::buildStamp() + "\n" +
           _source->drawingFingerprint(here, ct) + "\n" + std::to_string(_width) + "x" +
           std::to_string(_height);
    auto found = DiskCache::read(DiskCache::fileOf(dir, _key, ".art"), MAGIC, _key);
    // An entry whose size does not match the pixel box counts as a miss, which keeps the row
    // copies in `drawSlice` within its data.
    if (found && found->size() == static_cast<size_t>(_width) * _height * sizeof(uint32_t)) {
        _kept = std::move(found);
        ++hitCount;
    } else {
        ++missCount;
    }
}

void BitmapDataBlock::keep() {
    // The source has to live only until the last slice, so the pointer is dropped on every path.
    _source = nullptr;
    if (_key.empty() || _kept || _bitmap.empty()) {
        _key.clear();
        _kept.reset();
        return;
    }
    // Rows are packed without the rest of the page's width: 100 × 50 pixels take 20000 bytes.
    std::string pixels(static_cast<size_t>(_width) * _height * sizeof(uint32_t), '\0');
    const size_t row = static_cast<size_t>(_width) * sizeof(uint32_t);
    for (int y = 0; y < _height; ++y)
        std::memcpy(pixels.data() + y * row,
                    _bitmap.pixels() + static_cast<size_t>(_top + y) * _bitmap.width() + _left, row);
    if (!DiskCache::write(DiskCache::fileOf(DiskCache::folder("art"), _key, ".art"), MAGIC, _key, pixels))
        platform::Debug::trace("art cache: cannot keep a drawing");
    _key.clear();
}

void BitmapDataBlock::drawSlice() {
    if (!_source || _slice.isEmpty() || _bitmap.empty()) return;
    if (_kept) {
        // The slice's rows of the kept drawing, as drawInto would clip them.
        int from = std::max(_top, static_cast<int>(std::floor(_slice.y)));
        int to = std::min(_top + _height, static_cast<int>(std::ceil(_slice.bottom())));
        const size_t row = static_cast<size_t>(_width) * sizeof(uint32_t);
        for (int y = from; y < to; ++y)
            std::memcpy(_bitmap.pixels() + static_cast<size_t>(y) * _bitmap.width() + _left,
                        _kept->data() + static_cast<size_t>(y - _top) * row, row);
        return;
    }
    const platform::ColorTransform* ct = _colorTransform.isIdentity() ? nullptr : &_colorTransform;
    // The matrix is that of the whole drawing and only the clip changes, so the slices join up.
    _source->drawInto(_bitmap, _matrix, ct, &_slice, false);
}

}  // namespace view
