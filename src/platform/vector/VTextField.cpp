/*
 * Keeps a field's text as a list of formatted runs and lays it out lazily. Changes to the text,
 * its format or the box end in invalidate(), which marks the layout stale and, with auto-size on,
 * refits the box at once. Measuring, scrolling and drawing call relayout() first, and that
 * rebuilds the layout only when it is stale. Typing adds and deletes at the end of the text, for
 * input fields only, and events go out after the state has changed.
 */
#include "platform/vector/VTextField.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/text/HtmlText.h"
#include "platform/text/TextLayout.h"
#include "platform/vector/VRender.h"

namespace platform {

VTextField::VTextField() : VNode(VKind::TextField), _layout(std::make_unique<TextLayout>()) {}
// Defined here and not in the header, because the unique_ptr needs the complete TextLayout to
// delete it and the header only forward-declares the class.
VTextField::~VTextField() = default;

void VTextField::invalidate() {
    _dirty = true;
    changed();
    if (_autoSize == AutoSize::None) return;
    // Auto-size: the box follows the text, anchored as asked.
    relayout();
    double w = _layout->textWidth() + 2 * GUTTER, h = _layout->textHeight() + 2 * GUTTER;
    if (!_wordWrap) {
        double oldW = _width;
        _width = w;
        // With an old width of 100 and a new one of 60, Center moves x by 20 and Right by 40, so
        // the middle or the right edge stays put; Left leaves x alone.
        if (_autoSize == AutoSize::Center) setX(x() + (oldW - w) / 2);
        if (_autoSize == AutoSize::Right) setX(x() + (oldW - w));
        // The width has just changed and relayout() derives the inner width from it, so the layout
        // built above is stale again. The height does not enter the layout and needs no such mark.
        _dirty = true;
    }
    _height = h;
}

void VTextField::relayout() const {
    if (!_dirty) return;
    // A box 100 wide leaves 96 for the text; the lower bound keeps a box narrower than its two
    // gutters from giving a negative width.
    double inner = std::max(0.0, _width - 2 * GUTTER);
    bool wrap = _wordWrap && _autoSize == AutoSize::None ? true : _wordWrap;
    _layout->set(_runs, wrap ? inner : 0, inner);
    _dirty = false;
}

std::string VTextField::text() const {
    std::string s;
    for (const auto& r : _runs) s += r.text;
    return s;
}

void VTextField::setText(const std::string& t) {
    // Plain text drops every run's own format: it all takes the default one.
    _runs.clear();
    if (!t.empty()) _runs.push_back({t, _defaultFormat});
    _scrollV = 1;
    invalidate();
}

void VTextField::appendText(const std::string& t) {
    if (t.empty()) return;
    // Appended text carries on in the format of the last run, and takes the default one only when
    // the field has no runs.
    TextFormat f = _runs.empty() ? _defaultFormat : _runs.back().format;
    _runs.push_back({t, f});
    _runs = HtmlText::merge(std::move(_runs));
    invalidate();
}

std::string VTextField::htmlText() const {
    return HtmlText::toHtml(_runs);
}

void VTextField::setHtmlText(const std::string& html) {
    _runs = HtmlText::parse(html, _defaultFormat);
    _scrollV = 1;
    invalidate();
}

void VTextField::setDefaultTextFormat(const TextFormat& f) {
    // Existing runs keep their formats. The new default serves the next setText() or
    // setHtmlText(), an append to an empty field, and an empty field's metrics and caret.
    _defaultFormat = f;
}

TextFormat VTextField::getTextFormat() const {
    return _runs.empty() ? _defaultFormat : _runs.front().format;
}

void VTextField::setTextFormat(const TextFormat& f) {
    for (auto& r : _runs) r.format = f;
    _runs = HtmlText::merge(std::move(_runs));
    invalidate();
}

void VTextField::setWidth(double w) {
    _width = std::max(0.0, w);
    invalidate();
}

void VTextField::setHeight(double h) {
    _height = std::max(0.0, h);
    invalidate();
}

void VTextField::setMultiline(bool v) {
    _multiline = v, invalidate();
}
void VTextField::setWordWrap(bool v) {
    _wordWrap = v, invalidate();
}
void VTextField::setAutoSize(AutoSize a) {
    _autoSize = a, invalidate();
}

double VTextField::textWidth() const {
    return relayout(), _layout->textWidth();
}
double VTextField::textHeight() const {
    return relayout(), _layout->textHeight();
}
int VTextField::numLines() const {
    return relayout(), std::max(1, _layout->numLines());
}

LineMetrics VTextField::getLineMetrics(int line) const {
    relayout();
    if (line < 0 || line >= _layout->numLines()) {
        if (line == 0) {
            // An empty field still has the metrics of its format.
            TextLayout probe;
            // A single space makes the layout produce a line to measure; its width is then zeroed,
            // which leaves the vertical metrics of the default format.
            probe.set({{" ", _defaultFormat}}, 0, 0);
            LineMetrics m = probe.line(0);
            m.width = 0;
            return m;
        }
        return {};
    }
    LineMetrics m = _layout->line(line);
    // The layout measures from inside the gutter, while callers get x relative to the box.
    m.x += GUTTER;
    return m;
}

void VTextField::setScrollV(int line) {
    // maxScrollV() returns at least 1, so the bounds given to clamp are never reversed.
    _scrollV = std::clamp(line, 1, maxScrollV());
    changed();
}

int VTextField::maxScrollV() const {
    relayout();
    int n = _layout->numLines();
    double room = _height - 2 * GUTTER, used = 0;
    int first = n;
    for (int i = n - 1; i >= 0; --i) {
        used += _layout->line(i).height;
        // The 0.01 absorbs rounding in the summed heights. The last line counts even when it is
        // taller than the box.
        if (used > room + 0.01 && i < n - 1) break;
        first = i;
    }
    return std::max(1, first + 1);
}

int VTextField::bottomScrollV() const {
    relayout();
    int n = _layout->numLines();
    double room = _height - 2 * GUTTER, used = 0;
    int last = _scrollV;
    for (int i = _scrollV - 1; i < n; ++i) {
        used += _layout->line(i).height;
        if (used > room + 0.01 && i > _scrollV - 1) break;
        last = i + 1;
    }
    return last;
}

void VTextField::setFocused(bool f) {
    if (f == _focused) return;
    _focused = f;
    changed();
    if (f) {
        _focusText = text();
        dispatchEventWith("focusIn");
    } else {
        dispatchEventWith("focusOut");
        // Sent on every loss of focus, whether or not the text changed, so a listener can get a
        // second commit after one from pressEnter().
        if (_type == Type::Input) dispatchEventWith("commit", text());
    }
}

void VTextField::insertText(const std::string& utf8) {
    if (_type != Type::Input) return;
    std::string add;
    for (char c : utf8)
        if (c != '\n' && c != '\r') add += c;
    if (add.empty()) return;
    if (_maxChars > 0) {
        // Count code points.
        auto cps = [](const std::string& s) {
            // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts a two-byte
            // letter once.
            return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
        };
        // The insertion is all or nothing: with a limit of 10 and 8 characters present, adding 3
        // is refused whole. Line breaks are already gone and do not count.
        if (cps(text()) + cps(add) > _maxChars) return;
    }
    appendText(add);
    dispatchEventWith("change", text());
}

void VTextField::deleteBackward() {
    if (_type != Type::Input || _runs.empty()) return;
    std::string& t = _runs.back().text;
    // Steps back over the continuation bytes and then over the lead byte, so a whole code point
    // goes. For a two-byte letter alone in its run, i goes from 2 to 1 to 0.
    size_t i = t.size();
    while (i > 0 && (static_cast<unsigned char>(t[i - 1]) & 0xC0) == 0x80) --i;
    if (i > 0) --i;
    t.erase(i);
    // With the emptied run gone, the next typed text takes the format of the run before it.
    if (t.empty()) _runs.pop_back();
    invalidate();
    dispatchEventWith("change", text());
}

void VTextField::pressEnter() {
    if (_type != Type::Input) return;
    dispatchEventWith("commit", text());
}

Rect VTextField::contentBoundsIn(const Matrix& m) const {
    return m.transformRect({0, 0, _width, _height});
}

void VTextField::renderContent(VRenderState& rs, const Matrix& toDevice) const {
    relayout();
    cairo_t* cr = rs.cr;
    cairo_save(cr);
    vrender::setMatrix(cr, toDevice);
    if (_background) {
        cairo_rectangle(cr, 0, 0, _width, _height);
        vrender::setSource(cr, Paint::solid(_backgroundColor));
        cairo_fill(cr);
    }
    if (_border) {
        // A one-unit line is centred on its path, so the half-unit inset keeps it inside the box:
        // at width 100 the path runs from 0.5 to 99.5 and the line covers 0 to 100.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, _width - 1), std::max(0.0, _height - 1));
        vrender::setSource(cr, Paint::solid(_borderColor));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Text never leaves its box.
    cairo_rectangle(cr, 0, 0, _width, _height);
    cairo_clip(cr);
    // Deleting text does not touch _scrollV, so it can lie past the last line by now; it is
    // clamped here and turned from a 1-based into a 0-based index.
    int first = std::clamp(_scrollV, 1, std::max(1, _layout->numLines())) - 1;
    _layout->draw(cr, GUTTER, GUTTER, first);
    if (_focused && _type == Type::Input) {
        // The caret after the last character.
        double cx = GUTTER + (_layout->numLines() ? _layout->line(_layout->numLines() - 1).x +
                                                        _layout->line(_layout->numLines() - 1).width
                                                  : 0);
        // An empty field has no line to measure, so the font size stands in for the caret's
        // height.
        double h =
            _layout->numLines() ? _layout->line(0).ascent + _layout->line(0).descent : _defaultFormat.size;
        cairo_rectangle(cr, cx + 0.5, GUTTER, 1, h);
        vrender::setSource(cr, Paint::solid(getTextFormat().color));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace platform

namespace platform {

namespace {
void addFormat(Fingerprint& f, const TextFormat& t) {
    f.add(t.font), f.add(t.size), f.add(t.color), f.add(t.bold), f.add(t.italic), f.add(t.underline);
    f.add(t.url), f.add(t.align), f.add(t.leading), f.add(t.letterSpacing), f.add(t.kerning);
}
}  // namespace

void VTextField::addContentTo(Fingerprint& f) const {
    f.add(_runs.size());
    for (const auto& r : _runs) f.add(r.text), addFormat(f, r.format);
    // The default format counts as well as the runs, since an empty field draws its caret from it.
    addFormat(f, _defaultFormat);
    f.add(_width), f.add(_height), f.add(_multiline), f.add(_wordWrap), f.add(_autoSize), f.add(_type);
    f.add(_selectable), f.add(_border), f.add(_background), f.add(_borderColor), f.add(_backgroundColor);
    f.add(_maxChars), f.add(_scrollV), f.add(_focused), f.add(_focusText);
}

}  // namespace platform
