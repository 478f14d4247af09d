/*
 * Works out the layout, scrolling and hit testing of an error panel and paints its plain boxes.
 * Boxes are defined in unscaled group units; the constructor derives one scale and offset, and
 * onStage() applies them for both press() and paint(), so the drawn buttons and the pressable
 * areas agree. Line counts come from the given counter or from estimateLines(), and they bound the
 * scroll position.
 */
#include "kw/errors/ErrorPanel.h"

#include <algorithm>
#include <cmath>

namespace kw {

ErrorPanel::Box ErrorPanel::closeBox() {
    // The group is 390 wide, so x is (390 - 100) / 2 = 145.
    return {std::trunc((groupWidth() - CLOSE_WIDTH) / 2), TEXT_HEIGHT + 10, CLOSE_WIDTH, CLOSE_HEIGHT};
}

ErrorPanel::ErrorPanel(std::string text, int stageWidth, int stageHeight, LineCounter lines)
    : _text(std::move(text)), _stageWidth(stageWidth), _stageHeight(stageHeight) {
    // Fitted to the stage's width as long as the close button stays on screen; a wide stage
    // fits the height instead.
    _scale = std::min(stageWidth / groupWidth(), stageHeight / groupHeight());
    // On an 800 by 600 stage the scale is min(800 / 390, 600 / 460), about 1.304, which leaves a
    // left margin of trunc(145.65) = 145.
    _groupX = std::trunc((stageWidth - groupWidth() * _scale) / 2);
    _groupY = std::trunc((stageHeight - groupHeight() * _scale) / 2);
    TextLines laid = lines ? lines(_text, TEXT_WIDTH, FONT_SIZE, true)
                           : TextLines{estimateLines(_text, TEXT_WIDTH, FONT_SIZE, true), 0};
    _numLines = std::max(1, laid.numLines);
    // Scroll positions start at 1. With 22 visible lines, 30 lines of text give 30 - 22 + 1 = 9 as
    // the last position.
    _maxScrollV = laid.maxScrollV > 0 ? laid.maxScrollV : std::max(1, _numLines - visibleLines() + 1);
}

int ErrorPanel::visibleLines() const {
    return std::max(1, static_cast<int>((TEXT_HEIGHT - 4) / LINE_HEIGHT));
}

void ErrorPanel::scrollUp() {
    _scrollV = std::max(1, _scrollV - 1);
}
void ErrorPanel::scrollDown() {
    _scrollV = std::min(_maxScrollV, _scrollV + 1);
}

ErrorPanel::Box ErrorPanel::onStage(const Box& b) const {
    return {_groupX + b.x * _scale, _groupY + b.y * _scale, b.width * _scale, b.height * _scale};
}

ErrorPanel::Hit ErrorPanel::press(double x, double y) {
    if (onStage(minusBox()).contains(x, y)) {
        scrollUp();
        return Hit::ScrollUp;
    }
    if (onStage(plusBox()).contains(x, y)) {
        scrollDown();
        return Hit::ScrollDown;
    }
    if (onStage(closeBox()).contains(x, y)) {
        if (onClose) {
            // Calls a copy, so the callback may replace onClose or destroy the panel while it
            // runs; no member is touched afterwards.
            auto close = onClose;
            close();
        }
        return Hit::Close;
    }
    return Hit::Backdrop;
}

platform::BitmapData ErrorPanel::paint() const {
    platform::BitmapData out(_stageWidth, _stageHeight, 0);
    // White at 50 %, premultiplied.
    out.fill(0x80808080u);
    auto fill = [&](const Box& groupBox, uint32_t rgb) {
        Box b = onStage(groupBox);
        // Rounds the edges rather than the size, so boxes that share an edge also share it in
        // pixels.
        int x0 = static_cast<int>(std::round(b.x)), y0 = static_cast<int>(std::round(b.y));
        int x1 = static_cast<int>(std::round(b.x + b.width)),
            y1 = static_cast<int>(std::round(b.y + b.height));
        out.fillRect({x0, y0, x1 - x0, y1 - y0}, 0xFF000000u | rgb);
    };
    fill(textBox(), TEXT_BG);
    fill(minusBox(), BUTTON_UP);
    fill(plusBox(), BUTTON_UP);
    fill(closeBox(), BUTTON_UP);
    // Until the text layer draws the captions, plain marks tell the buttons apart.
    const Box minus = minusBox(), plus = plusBox(), close = closeBox();
    fill({minus.x + 7, minus.y + 13, 16, 4}, BUTTON_TEXT);
    fill({plus.x + 7, plus.y + 13, 16, 4}, BUTTON_TEXT);
    fill({plus.x + 13, plus.y + 7, 4, 16}, BUTTON_TEXT);
    fill({close.x + 30, close.y + 23, 40, 4}, BUTTON_TEXT);
    return out;
}

int ErrorPanel::estimateLines(const std::string& text, double width, int fontSize, bool bold) {
    const double charWidth = fontSize * (bold ? 0.58 : 0.53);
    // For bold 15 px text 350 wide this is 346 / 8.7, cut to 39 characters.
    const size_t perLine = std::max<size_t>(1, static_cast<size_t>((width - 4) / charWidth));
    int lines = 0;
    size_t start = 0;
    // The <= lets an empty text, or the empty part after a final newline, count as a line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Greedy word wrap; a word longer than a line is cut.
        size_t col = 0;
        int paraLines = 1;
        size_t i = 0;
        while (i < para.size()) {
            size_t wordEnd = para.find(' ', i);
            if (wordEnd == std::string::npos) wordEnd = para.size();
            size_t len = wordEnd - i;
            // The 1 is the space before the word: at 39 per line with col 30, a word of 8 still
            // fits and one of 9 wraps.
            if (col > 0 && col + 1 + len > perLine) {
                ++paraLines;
                col = 0;
            } else if (col > 0) {
                ++col;
            }
            // A 100-character word at 39 per line adds two lines and leaves 22 characters on the
            // last.
            while (len > perLine) {
                ++paraLines;
                len -= perLine;
            }
            col += len;
            i = wordEnd + 1;
        }
        lines += paraLines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace kw
