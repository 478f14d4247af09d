#include "view/BitmapDataBlock.h"

#include <algorithm>
#include <cmath>

#include "platform/vector/VNode.h"

namespace view {

BitmapDataBlock::Footprint BitmapDataBlock::footprint(const platform::Rectangle& b, double textureScale) {
    Footprint fp;
    fp.scale = textureScale;
    if (b.width > 0) fp.scale = std::min(fp.scale, WIDTH / b.width);
    if (b.height > 0) fp.scale = std::min(fp.scale, HEIGHT / b.height);
    fp.left = static_cast<int>(std::floor(b.left()));
    fp.top = static_cast<int>(std::floor(b.top()));
    fp.width = static_cast<int>(std::ceil(b.right())) - fp.left;
    fp.height = static_cast<int>(std::ceil(b.bottom())) - fp.top;
    return fp;
}

BitmapDataBlock::BitmapDataBlock() : _bitmap(WIDTH, HEIGHT) {}

void BitmapDataBlock::drawObject(const platform::VNode& source, const Footprint& fp,
                                 const platform::Rectangle& region, bool whole) {
    platform::Matrix m =
        platform::Matrix::translation(region.x - fp.left * fp.scale, region.y - fp.top * fp.scale) *
        platform::Matrix::scaling(fp.scale, fp.scale) * source.matrix();
    platform::ColorTransform ct = source.colorTransform();
    ct.alphaMultiplier *= source.alpha();
    draw(source, m, ct, region, whole);
}

void BitmapDataBlock::draw(const platform::VNode& source, const platform::Matrix& matrix,
                           const platform::ColorTransform& colorTransform, const platform::Rectangle& clip,
                           bool whole) {
    finish();
    _source = &source;
    _matrix = matrix;
    _colorTransform = colorTransform;
    _clip = clip;
    if (!whole && clip.width * clip.height > SLICE_AREA) {
        _busy = true;
        _slice = {clip.x, clip.y, clip.width, std::min(clip.height, std::ceil(SLICE_AREA / clip.width))};
    } else {
        _busy = false;
        _slice = clip;
    }
    drawSlice();
    if (!_busy) _source = nullptr;
}

bool BitmapDataBlock::busy() {
    if (!_busy) return false;
    _slice.y += _slice.height;
    if (_slice.bottom() >= _clip.bottom()) {
        _slice.height = _clip.bottom() - _slice.y;
        _busy = false;
    }
    drawSlice();
    if (!_busy) _source = nullptr;
    return true;
}

void BitmapDataBlock::finish() {
    while (busy()) {
    }
}

void BitmapDataBlock::abandon() {
    _busy = false;
    _source = nullptr;
}

void BitmapDataBlock::drawSlice() {
    if (!_source || _slice.isEmpty() || _bitmap.empty()) return;
    const platform::ColorTransform* ct = _colorTransform.isIdentity() ? nullptr : &_colorTransform;
    _source->drawInto(_bitmap, _matrix, ct, &_slice, false);
}

}  // namespace view
