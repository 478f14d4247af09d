#pragma once
#include <functional>
#include <string>

#include "platform/image/BitmapData.h"

namespace kw {

// The developer error panel: the error text in red bold on grey, "-" and "+" to scroll it a line
// at a time, and "close", over a half-white backdrop covering the stage. This class holds what the
// panel shows and how it answers presses; a view puts it on screen.
class ErrorPanel {
  public:
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
        bool contains(double px, double py) const {
            return px >= x && py >= y && px < x + width && py < y + height;
        }
    };
    enum class Hit { None, ScrollUp, ScrollDown, Close, Backdrop };

    // Group layout, in the group's own units.
    static constexpr double TEXT_WIDTH = 350, TEXT_HEIGHT = 400;
    static constexpr double SMALL_BUTTON = 30;
    static constexpr double CLOSE_WIDTH = 100, CLOSE_HEIGHT = 50;
    static constexpr int FONT_SIZE = 15;
    static constexpr uint32_t TEXT_COLOR = 0xFF0000, TEXT_BG = 0xAAAAAA, BACKDROP = 0xFFFFFF;
    static constexpr uint32_t BUTTON_UP = 0xAAAAAA, BUTTON_TEXT = 0x000000, BUTTON_DOWN = 0xAAFFAA,
                              BUTTON_OVER = 0xAAAAFF;
    static constexpr double LINE_HEIGHT = 18;  // bold 15 px text with the field's leading

    // How the text lays out `width` wide: its lines and, when the counter knows the field, the last
    // first-visible line (0: worked out from LINE_HEIGHT). Without a counter, a rough estimate.
    struct TextLines {
        int numLines = 1;
        int maxScrollV = 0;
    };
    using LineCounter =
        std::function<TextLines(const std::string& text, double width, int fontSize, bool bold)>;

    ErrorPanel(std::string text, int stageWidth, int stageHeight, LineCounter lines = {});

    const std::string& text() const { return _text; }
    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }

    // Boxes in the group's units, and the group's placement on the stage.
    static Box textBox() { return {0, 0, TEXT_WIDTH, TEXT_HEIGHT}; }
    static Box minusBox() { return {TEXT_WIDTH + 10, 0, SMALL_BUTTON, SMALL_BUTTON}; }
    static Box plusBox() { return {TEXT_WIDTH + 10, TEXT_HEIGHT - SMALL_BUTTON, SMALL_BUTTON, SMALL_BUTTON}; }
    static Box closeBox();
    static double groupWidth() { return TEXT_WIDTH + 10 + SMALL_BUTTON; }
    static double groupHeight() { return TEXT_HEIGHT + 10 + CLOSE_HEIGHT; }
    double scale() const { return _scale; }
    double groupX() const { return _groupX; }
    double groupY() const { return _groupY; }
    // A group box on the stage.
    Box onStage(const Box& groupBox) const;

    // Scrolling, one line at a time, between the first line and the last scroll position.
    int scrollV() const { return _scrollV; }
    int maxScrollV() const { return _maxScrollV; }
    int numLines() const { return _numLines; }
    int visibleLines() const;
    void scrollUp();
    void scrollDown();

    // A press at a stage position. The panel covers the stage, so every press is the panel's;
    // "close" asks the owner to hide it through the callback.
    Hit press(double stageX, double stageY);
    std::function<void()> onClose;

    // The panel's rectangles (backdrop, text background, buttons) drawn over a transparent
    // stage-sized bitmap; the texts are left to the text layer.
    platform::BitmapData paint() const;

    static int estimateLines(const std::string& text, double width, int fontSize, bool bold);

  private:
    std::string _text;
    int _stageWidth, _stageHeight;
    double _scale = 1, _groupX = 0, _groupY = 0;
    int _numLines = 1, _scrollV = 1, _maxScrollV = 1;
};

}  // namespace kw
