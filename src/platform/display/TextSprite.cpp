#include "platform/display/TextSprite.h"

#include <algorithm>

namespace platform {

void TextSprite::setLaidOut(const std::string& text, double boxWidth, double boxHeight, double fontSize,
                            const BitmapFont::Layout& layout) {
    _text = text;
    _boxWidth = boxWidth;
    _boxHeight = boxHeight;
    _fontSize = fontSize;
    _drawnFontSize = layout.fontSize;
    _droppedLines = layout.droppedLines;
    _split = layout.split;
    _glyphHeight = 0;
    for (const auto& p : layout.glyphs)
        if (p.glyph) _glyphHeight = std::max(_glyphHeight, p.glyph->height() * layout.scale);
}

}  // namespace platform
