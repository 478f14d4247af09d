#include "view/GlyphDrawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/VTextField.h"

namespace view {

namespace {
constexpr int SPACE = 32;
}

GlyphDrawer::GlyphDrawer(platform::VTextField& field) : _field(field) {
    _spacing = field.defaultTextFormat().letterSpacing;
    field.setMultiline(false);
    field.setWordWrap(false);
    field.setAutoSize(platform::VTextField::AutoSize::Left);
}

std::string GlyphDrawer::encodeUtf8(int cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return out;
}

const GlyphDrawer::Metrics& GlyphDrawer::measure(const std::vector<int>& charset) {
    double widest = 0, narrowest = std::numeric_limits<double>::infinity(), ascent = 0, descent = 0;
    for (int code : charset) {
        _field.setText(encodeUtf8(code));
        platform::LineMetrics m = _field.getLineMetrics(0);
        widest = std::max(widest, std::trunc(m.width + 4));
        if (m.width != 0) narrowest = std::min(narrowest, std::ceil(m.width + 4));
        ascent = std::max(ascent, m.ascent);
        descent = std::max(descent, m.descent);
    }
    _metrics.widest = static_cast<int>(widest);
    _metrics.narrowest = std::isfinite(narrowest) ? static_cast<int>(narrowest) : 0;
    _metrics.lineHeight = static_cast<int>(std::ceil(ascent) + std::ceil(descent));
    platform::TextFormat format = _field.defaultTextFormat();
    format.align = platform::TextAlign::Left;
    _field.setDefaultTextFormat(format);
    return _metrics;
}

GlyphDrawer::Glyph GlyphDrawer::draw(int code, size_t position) {
    Glyph g;
    g.code = code;
    _field.setText(encodeUtf8(code));
    int w = _metrics.widest + 2 * MARGIN;
    int h = static_cast<int>(std::ceil(_field.boxHeight())) + 2 * MARGIN;
    if (_scratch.width() != w || _scratch.height() < h)
        _scratch = platform::BitmapData(w, std::max(h, _scratch.height()));
    else
        _scratch.fill(0);
    platform::PixelRect box;
    if (code == SPACE) {
        box = {0, 0, _metrics.narrowest, 1};
    } else {
        _field.drawInto(_scratch, platform::Matrix::translation(MARGIN, MARGIN));
        box = _scratch.opaqueBounds();
    }
    // The field's text starts below its gutter.
    g.yOffset = box.y - (MARGIN + platform::VTextField::GUTTER);
    g.advance = box.width + (position > 0 ? _spacing : 0);
    if (box.width > 0 && box.height > 0) {
        g.pixels = platform::BitmapData(box.width, box.height);
        g.pixels.copyRect(_scratch, box, 0, 0);
    }
    return g;
}

}  // namespace view
