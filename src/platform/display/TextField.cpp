/*
 * Keeps a text with its font settings and box, and turns them into glyphs in one child sprite only
 * when they are needed. Setters that change something just mark the field dirty; the next render
 * or measurement lays it out once, however many setters ran before. Bounds and touches go by the
 * box, not by the glyphs.
 */
#include "platform/display/TextField.h"
#include "platform/display/TextSprite.h"

#include "platform/display/Sprite.h"

namespace platform {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color)
    : _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color & 0xffffff),
      _boxWidth(width),
      _boxHeight(height) {
    _glyphs = addNew<TextSprite>();
}

void TextField::setText(const std::string& t) {
    if (t != _text) _text = t, changed();
}
void TextField::setFontName(const std::string& n) {
    if (n != _fontName) _fontName = n, changed();
}
void TextField::setFontSize(double s) {
    if (s != _fontSize) _fontSize = s, changed();
}
void TextField::setColor(uint32_t c) {
    // Compared after masking, as the stored color has no top byte; otherwise 0xff112233 would
    // force a new layout over an equal 0x112233.
    if ((c & 0xffffff) != _color) _color = c & 0xffffff, changed();
}
void TextField::setHAlign(HAlign a) {
    if (a != _hAlign) _hAlign = a, changed();
}
void TextField::setVAlign(VAlign a) {
    if (a != _vAlign) _vAlign = a, changed();
}
void TextField::setAutoScale(bool v) {
    if (v != _autoScale) _autoScale = v, changed();
}
void TextField::setKerning(bool v) {
    if (v != _kerning) _kerning = v, changed();
}

double TextField::width() const {
    return getBounds(static_cast<const DisplayObject*>(parent())).width;
}
double TextField::height() const {
    return getBounds(static_cast<const DisplayObject*>(parent())).height;
}
void TextField::setWidth(double w) {
    // `w` includes the field's scale, the box does not: 200 at scale 2 gives a box of 100. A scale
    // of 0 counts as 1 to avoid dividing by zero.
    double sx = scaleX() != 0 ? scaleX() : 1;
    _boxWidth = w / sx;
    changed();
}
void TextField::setHeight(double h) {
    double sy = scaleY() != 0 ? scaleY() : 1;
    _boxHeight = h / sy;
    changed();
}

Rectangle TextField::getBounds(const DisplayObject* target) const {
    return boundsOfRect({0, 0, _boxWidth, _boxHeight}, target);
}

DisplayObject* TextField::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    return Rectangle{0, 0, _boxWidth, _boxHeight}.contains(local) ? this : nullptr;
}

void TextField::redraw() {
    _dirty = false;
    if (!_glyphs) return;
    // The old glyphs go first, or they would draw along with the new ones. With no font of that
    // name the sprite then stays empty.
    _glyphs->removeChildren(0, -1, true);
    if (BitmapFont* f = font())
        f->fillSprite(_glyphs, _boxWidth, _boxHeight, _text, _fontSize, _color, _hAlign, _vAlign, _autoScale,
                      _kerning);
}

Rectangle TextField::textBounds() {
    if (_dirty) redraw();
    if (!_glyphs || _glyphs->numChildren() == 0) return {};
    return _glyphs->getBounds(this);
}

void TextField::render(Painter& painter, double parentAlpha) {
    if (_dirty) redraw();
    DisplayObjectContainer::render(painter, parentAlpha);
}

void TextField::dispose() {
    // Cleared before the base class disposes the children, so a later redraw or measurement finds
    // null and stops early.
    _glyphs = nullptr;
    DisplayObjectContainer::dispose();
}

}  // namespace platform
