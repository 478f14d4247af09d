#include "view/GlyphDrawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/stage/NativeStage.h"
#include "platform/vector/VTextField.h"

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

GlyphDrawer::Prepared GlyphDrawer::prepare(const std::vector<int>& charset,
                                           const std::function<bool(int)>& toDraw) {
    // Left-aligned, so the ink sits where the metrics say.
    platform::TextFormat format = _field.defaultTextFormat();
    format.align = platform::TextAlign::Left;
    _field.setDefaultTextFormat(format);
    Prepared out;
    double widest = 0, narrowest = std::numeric_limits<double>::infinity(), ascent = 0, descent = 0;
    std::vector<size_t> spaces;
    for (size_t i = 0; i < charset.size(); ++i) {
        int code = charset[i];
        _field.setText(encodeUtf8(code));
        platform::LineMetrics m = _field.getLineMetrics(0);
        widest = std::max(widest, std::trunc(m.width + 4));
        if (m.width != 0) narrowest = std::min(narrowest, std::ceil(m.width + 4));
        ascent = std::max(ascent, m.ascent);
        descent = std::max(descent, m.descent);
        if (!toDraw(code)) continue;
        if (code == SPACE)
            spaces.push_back(i);
        else
            out.glyphs.push_back(draw(code, i, nullptr, static_cast<int>(widest)));
    }
    out.metrics.widest = static_cast<int>(widest);
    out.metrics.narrowest = std::isfinite(narrowest) ? static_cast<int>(narrowest) : 0;
    out.metrics.lineHeight = static_cast<int>(std::ceil(ascent) + std::ceil(descent));
    // A space is a clear strip as wide as the narrowest character.
    for (size_t i : spaces) {
        platform::PixelRect strip{0, 0, out.metrics.narrowest, 1};
        Glyph g = draw(SPACE, i, &strip, out.metrics.widest);
        auto at = std::find_if(out.glyphs.begin(), out.glyphs.end(),
                               [&](const Glyph& o) { return o.position > i; });
        out.glyphs.insert(at, std::move(g));
    }
    return out;
}

void GlyphDrawer::drawUnclipped(platform::BitmapData& into) {
    // A field cuts its text at its box, and a few letters reach past their pen position (the tail
    // of Open Sans's "J"): the text is drawn centred in a box wider on both sides, at the same place.
    const platform::TextFormat left = _field.defaultTextFormat();
    platform::TextFormat centred = left;
    centred.align = platform::TextAlign::Center;
    const std::string text = _field.text();
    const double width = _field.boxWidth();
    _field.setDefaultTextFormat(centred);
    _field.setAutoSize(platform::VTextField::AutoSize::None);
    _field.setWidth(width + 2 * INK_ROOM);
    _field.setText(text);
    _field.drawInto(into, platform::Matrix::translation(MARGIN - INK_ROOM, MARGIN));
    _field.setDefaultTextFormat(left);
    _field.setAutoSize(platform::VTextField::AutoSize::Left);
    _field.setText(text);
}

GlyphDrawer::Glyph GlyphDrawer::draw(int code, size_t position, const platform::PixelRect* fixedBox,
                                     int width) {
    Glyph g;
    g.code = code;
    g.position = position;
    int w = width + 2 * MARGIN;
    int h = static_cast<int>(std::ceil(_field.boxHeight())) + 2 * MARGIN;
    if (_scratch.width() < w || _scratch.height() < h)
        _scratch = platform::BitmapData(std::max(w, _scratch.width()), std::max(h, _scratch.height()));
    else
        _scratch.fill(0);
    platform::PixelRect box;
    int body = -1;  // px across the letter itself, its glow and shadow left out
    if (fixedBox) {
        box = *fixedBox;
    } else if (!platform::NativeStage::rasterizes()) {
        // No ink to measure: the letter's layout box stands for it.
        platform::LineMetrics m = _field.getLineMetrics(0);
        box = {MARGIN, MARGIN + static_cast<int>(platform::VTextField::GUTTER),
               std::max(1, static_cast<int>(std::ceil(m.width))),
               std::max(1, static_cast<int>(std::ceil(m.ascent + m.descent)))};
    } else {
        drawUnclipped(_scratch);
        box = _scratch.opaqueBounds();
        // Letters follow each other by their own ink: by the glow's box a glowing name read
        // "G o r v i n". The glow still shows, over the neighbours' edges.
        if (!_field.filters().empty()) {
            const std::vector<platform::Filter> filters = _field.filters();
            _field.setFilters({});
            if (_plain.width() < w || _plain.height() < h)
                _plain = platform::BitmapData(std::max(w, _plain.width()), std::max(h, _plain.height()));
            else
                _plain.fill(0);
            drawUnclipped(_plain);
            body = _plain.opaqueBounds().width;
            _field.setFilters(filters);
        }
    }
    // The field's text starts below its gutter.
    g.yOffset = box.y - (MARGIN + platform::VTextField::GUTTER);
    g.advance = (body >= 0 ? body : box.width) + (position > 0 ? _spacing : 0);
    if (box.width > 0 && box.height > 0) {
        g.pixels = platform::BitmapData(box.width, box.height);
        g.pixels.copyRect(_scratch, box, 0, 0);
    }
    return g;
}

}  // namespace view
