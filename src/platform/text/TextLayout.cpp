/*
 * Lays text runs out with Pango and places the lines by its own metrics, so that leading and box
 * alignment, which are kept out of the Pango layout, can be added. set() builds a layout, walks
 * its lines and stores an x offset and a baseline for each. draw() and outline() build a fresh
 * layout from the same stored runs, this time on a context matched to the target cairo context,
 * and put each line at its stored position. Both therefore depend on an earlier set() and paint
 * nothing without one.
 */
#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/text/FontSet.h"

namespace platform {

namespace {
// Pango measures in whole 1/1024 px held in an int: widths and spacings from the art are held below
// where that would wrap.
constexpr double MAX_PX = 1 << 20;
}  // namespace

// Keeps the arguments of set() so that build() can be repeated for each drawing, and owns one
// reference each to `ctx` and `layout`.
struct TextLayout::Impl {
    PangoContext* ctx = nullptr;
    PangoLayout* layout = nullptr;
    std::vector<TextRun> runs;
    double wrapWidth = 0, boxWidth = 0;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    std::vector<double> baselines;  // from the top of the text, per line, layout units removed

    ~Impl() { release(); }
    // Nulls both pointers, so a second call does nothing; set() calls it before building anew and
    // the destructor calls it last.
    void release() {
        if (layout) g_object_unref(layout);
        if (ctx) g_object_unref(ctx);
        layout = nullptr, ctx = nullptr;
    }

    // Builds a layout on `context` (with its own transform when drawing).
    PangoLayout* build(PangoContext* context) const {
        // The caller owns the returned layout and must unref it. The layout holds its own
        // reference to the context.
        PangoLayout* l = pango_layout_new(context);
        std::string text;
        PangoAttrList* attrs = pango_attr_list_new();
        // The base font applies where no attribute does, for instance to the line height of an
        // empty text.
        TextFormat first = runs.empty() ? TextFormat{} : runs.front().format;
        PangoFontDescription* base = FontSet::describe(first);
        pango_layout_set_font_description(l, base);
        pango_font_description_free(base);
        for (const auto& r : runs) {
            // Pango attributes count bytes of UTF-8, as size() does, with an exclusive end: runs
            // of 3 and 4 bytes cover 0 to 3 and 3 to 7.
            guint start = static_cast<guint>(text.size());
            text += r.text;
            guint end = static_cast<guint>(text.size());
            // The list takes ownership of the attribute, so it is not freed here.
            auto add = [&](PangoAttribute* a) {
                a->start_index = start;
                a->end_index = end;
                pango_attr_list_insert(attrs, a);
            };
            PangoFontDescription* d = FontSet::describe(r.format);
            add(pango_attr_font_desc_new(d));
            pango_font_description_free(d);
            // Multiplying by 257 stretches 8 bits over Pango's 16: 0xff becomes 0xffff and 0x80
            // becomes 0x8080.
            uint32_t c = r.format.color;
            add(pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xff) * 257),
                                          static_cast<guint16>(((c >> 8) & 0xff) * 257),
                                          static_cast<guint16>((c & 0xff) * 257)));
            if (r.format.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            // Spacing may be negative, hence the clamp on both sides. 1.5 px becomes 1536 units,
            // and the limit of 2^20 px becomes 2^30, which still fits an int.
            if (r.format.letterSpacing != 0)
                add(pango_attr_letter_spacing_new(static_cast<int>(
                    std::lround(std::clamp(r.format.letterSpacing, -MAX_PX, MAX_PX) * PANGO_SCALE))));
            // Shaping kerns by default, so a format without kerning has to switch the feature off.
            if (!r.format.kerning) add(pango_attr_font_features_new("kern 0"));
        }
        pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
        pango_layout_set_attributes(l, attrs);
        pango_attr_list_unref(attrs);
        // Without a width Pango breaks lines only at line or paragraph separators in the text.
        // With one, a word is split only when it does not fit on a line by itself.
        if (wrapWidth > 0) {
            pango_layout_set_width(l,
                                   static_cast<int>(std::lround(std::min(wrapWidth, MAX_PX) * PANGO_SCALE)));
            pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_justify(l, align == TextAlign::Justify);
        }
        // Centre and right are added to each line's x in set(); aligning here as well would shift
        // the lines twice.
        pango_layout_set_alignment(l, PANGO_ALIGN_LEFT);
        return l;
    }
};

TextLayout::TextLayout() : _impl(std::make_unique<Impl>()) {}
TextLayout::~TextLayout() = default;

void TextLayout::set(const std::vector<TextRun>& runs, double wrapWidth, double boxWidth) {
    _impl->release();
    _impl->runs = runs;
    _impl->wrapWidth = wrapWidth;
    _impl->boxWidth = boxWidth;
    // The first run decides alignment and leading for the whole text; those of later runs are not
    // read.
    _impl->align = runs.empty() ? TextAlign::Left : runs.front().format.align;
    _impl->leading = runs.empty() ? 0 : runs.front().format.leading;
    _impl->ctx = FontSet::instance().createContext();
    _impl->layout = _impl->build(_impl->ctx);
    _lines.clear();
    _impl->baselines.clear();
    _textWidth = _textHeight = 0;
    // The old lines are already cleared, so an empty set() leaves zero sizes and draw() returns at
    // once.
    if (runs.empty()) return;

    PangoLayoutIter* it = pango_layout_get_iter(_impl->layout);
    double top = 0;
    do {
        PangoRectangle logical;
        // Extents and baseline are both measured from the top of the layout. A line at y 20 px, 16
        // px high, with its baseline at 32 px has ascent 12 and descent 4; a leading of 2 makes
        // its height 18.
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        double baseline = pango_layout_iter_get_baseline(it) / double(PANGO_SCALE);
        double ly = logical.y / double(PANGO_SCALE);
        LineMetrics m;
        m.ascent = baseline - ly;
        m.descent = (double(logical.y) + logical.height) / PANGO_SCALE - baseline;
        m.leading = _impl->leading;
        m.height = m.ascent + m.descent + m.leading;
        m.width = logical.width / double(PANGO_SCALE);
        m.x = logical.x / double(PANGO_SCALE);
        // `top` sums the heights including leading, which Pango knows nothing of: two such lines
        // get baselines 12 and 30.
        _impl->baselines.push_back(top + m.ascent);
        top += m.height;
        _lines.push_back(m);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);

    // Alignment inside the box (pango aligns only inside the wrap width).
    double room = wrapWidth > 0 ? wrapWidth : boxWidth;
    for (auto& m : _lines) {
        double offset = 0;
        if (room > 0 && _impl->align == TextAlign::Center) offset = (room - m.width) / 2;
        if (room > 0 && _impl->align == TextAlign::Right) offset = room - m.width;
        if (_impl->align == TextAlign::Justify || _impl->align == TextAlign::Left) offset = 0;
        m.x += offset;
        _textWidth = std::max(_textWidth, m.width);
    }
    _textHeight = top;
}

// Passing numLines() gives the full text height; a larger index gives the same.
double TextLayout::lineTop(int i) const {
    double t = 0;
    for (int k = 0; k < i && k < numLines(); ++k) t += _lines[static_cast<size_t>(k)].height;
    return t;
}

// Measures a sample text in a temporary layout, so each call costs a full set().
double TextLayout::ascentOf(const TextFormat& format) {
    TextLayout l;
    l.set({{"Hg", format}}, 0, 0);
    return l.numLines() ? l.line(0).ascent : format.size;
}

void TextLayout::draw(_cairo* cr, double left, double top, int first, int end) const {
    if (_lines.empty()) return;
    // A negative or too large `end` means up to the last line; `first` is used as given and must
    // not be negative.
    if (end < 0 || end > numLines()) end = numLines();
    PangoContext* ctx = FontSet::instance().createContext();
    // Has to come before build(), so that the text is shaped for the transform and resolution it
    // is drawn with.
    pango_cairo_update_context(cr, ctx);
    // The context's options win over the surface's: keep ours after the update.
    PangoLayout* l = _impl->build(ctx);
    double firstTop = lineTop(first);
    for (int i = first; i < end; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(l, i);
        if (!line) break;
        // The line's own x from pango (wrapping, justify) has been folded into m.x with the
        // alignment; pango lines start at their logical x already.
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        double x = left + _lines[static_cast<size_t>(i)].x - logical.x / double(PANGO_SCALE);
        // Cairo's current point is the line's baseline, not its top. With baselines 12 and 30 and
        // `first` = 1, firstTop is 18 and the line lands at `top` + 12.
        double y = top + _impl->baselines[static_cast<size_t>(i)] - firstTop;
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout_line(cr, line);
    }
    g_object_unref(l);
    g_object_unref(ctx);
}

// Only extends the current path; filling, stroking or clipping with it is left to the caller.
void TextLayout::outline(cairo_t* cr) const {
    if (_lines.empty()) return;
    PangoContext* ctx = FontSet::instance().createContext();
    pango_cairo_update_context(cr, ctx);
    PangoLayout* l = _impl->build(ctx);
    for (int i = 0; i < numLines(); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(l, i);
        if (!line) break;
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        cairo_move_to(cr, _lines[static_cast<size_t>(i)].x - logical.x / double(PANGO_SCALE),
                      _impl->baselines[static_cast<size_t>(i)]);
        pango_cairo_layout_line_path(cr, line);
    }
    g_object_unref(l);
    g_object_unref(ctx);
}

}  // namespace platform
