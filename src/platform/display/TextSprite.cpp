/*
 * Stores a layout's request and its outcome together: `fontSize` is the size asked for,
 * `layout.fontSize` the size drawn.
 */
#include "platform/display/TextSprite.h"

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
}

}  // namespace platform
