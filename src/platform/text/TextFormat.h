#pragma once
#include <cstdint>
#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

// The look of a run of text. Sizes and spacing are in pixels.
struct TextFormat {
    std::string font = "Open Sans";  // "Dosis" (ExtraBold) or "Open Sans"
    double size = 12;
    uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string url;  // a link: <a href>
    TextAlign align = TextAlign::Left;
    double leading = 0;        // extra pixels under every line
    double letterSpacing = 0;  // extra pixels between letters
    bool kerning = false;      // the font's pair kerning

    bool operator==(const TextFormat&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8
    TextFormat format;
    bool operator==(const TextRun&) const = default;
};

// The metrics of one laid-out line.
struct LineMetrics {
    double x = 0;  // left of the line's text inside the field's box
    double width = 0;
    double height = 0;  // ascent + descent + leading
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

}  // namespace platform
