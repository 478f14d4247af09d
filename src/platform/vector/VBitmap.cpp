/*
 * Draws a pixel image as a display node through cairo, and feeds its size, pixels and smoothing
 * into the drawing fingerprint.
 */
#include "platform/vector/VBitmap.h"

#include "platform/vector/VRender.h"

namespace platform {

VBitmap::VBitmap(BitmapData data, bool smoothing)
    : VNode(VKind::Bitmap), _data(std::move(data)), _smoothing(smoothing) {}

void VBitmap::setBitmapData(BitmapData data) {
    _data = std::move(data);
    changed();
}

Rect VBitmap::contentBoundsIn(const Matrix& m) const {
    return m.transformRect({0, 0, static_cast<double>(_data.width()), static_cast<double>(_data.height())});
}

void VBitmap::renderContent(VRenderState& rs, const Matrix& toDevice) const {
    if (_data.empty()) return;
    auto& data = const_cast<BitmapData&>(_data);  // cairo reads only
    cairo_surface_t* s = vrender::surfaceFor(data);
    cairo_save(rs.cr);
    vrender::setMatrix(rs.cr, toDevice);
    // cairo fixes the source to the matrix in force when it is set, so the matrix has to come
    // first. The filter belongs to that new source pattern and must be set after it.
    cairo_set_source_surface(rs.cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(rs.cr),
                             (_smoothing && rs.smoothing) ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(rs.cr, 0, 0, _data.width(), _data.height());
    cairo_fill(rs.cr);
    cairo_restore(rs.cr);
    cairo_surface_destroy(s);
}

}  // namespace platform

namespace platform {

void VBitmap::addContentTo(Fingerprint& f) const {
    // The size is added besides the pixels, so a 2x8 and a 4x4 image with the same data differ.
    f.add(_data.width()), f.add(_data.height()), f.add(_smoothing);
    if (!_data.empty()) f.addWords(_data.pixels(), static_cast<size_t>(_data.width()) * _data.height());
}

}  // namespace platform
