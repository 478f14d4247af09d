#pragma once
#include <cstdint>
#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class TextSprite;

// A text in a registered bitmap font, laid out within a box of width × height (see BitmapFont for
// the layout rules). The box is the field's bounds and hit area; width and height set the box.
class TextField : public DisplayObjectContainer {
  public:
    TextField(double width, double height, std::string text = "", std::string fontName = "",
              double fontSize = 12, uint32_t color = 0x000000);

    const std::string& text() const { return _text; }
    void setText(const std::string& t);
    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& n);
    double fontSize() const { return _fontSize; }
    void setFontSize(double s);
    uint32_t color() const { return _color; }
    void setColor(uint32_t c);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign a);
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool v);
    bool kerning() const { return _kerning; }
    void setKerning(bool v);

    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    // The bounds of the laid-out glyphs in the field's own space.
    virtual Rectangle textBounds();
    BitmapFont* font() const { return BitmapFont::getFont(_fontName); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void render(Painter& painter, double parentAlpha) override;
    void dispose() override;

    // Lays the text out again now (normally done before drawing or measuring).
    void redraw();

  private:
    void changed() { _dirty = true; }
    std::string _text, _fontName;
    double _fontSize;
    uint32_t _color;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    bool _autoScale = false, _kerning = true, _dirty = true;
    double _boxWidth, _boxHeight;
    TextSprite* _glyphs = nullptr;
};

}  // namespace platform
