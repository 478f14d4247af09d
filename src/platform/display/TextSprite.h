#pragma once
#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Sprite.h"

namespace platform {

// The glyph images of one laid-out text, keeping what was asked of the layout (the text, its box,
// the font size) and what it gave (the size it drew at, lines dropped, words cut), so that the
// layout audit can tell a text the player cannot read whole.
class TextSprite : public Sprite, public ILayoutItem {
  public:
    void setLaidOut(const std::string& text, double boxWidth, double boxHeight, double fontSize,
                    const BitmapFont::Layout& layout);

    const std::string& text() const { return _text; }
    // The box in the sprite's own space starts at (0, 0).
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    // The font size asked for, and the one drawn after auto-scale (both in the font's units).
    double fontSize() const { return _fontSize; }
    double drawnFontSize() const { return _drawnFontSize; }
    int droppedLines() const { return _droppedLines; }
    bool split() const { return _split; }

    Kind layoutKind() const override { return Kind::Text; }
    std::string layoutName() const override { return _text; }

  private:
    std::string _text;
    double _boxWidth = 0, _boxHeight = 0, _fontSize = 0, _drawnFontSize = 0;
    int _droppedLines = 0;
    bool _split = false;
};

}  // namespace platform
