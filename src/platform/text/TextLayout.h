#pragma once
#include <memory>
#include <vector>

#include "platform/text/TextFormat.h"

struct _cairo;

namespace platform {

// Lays runs of formatted text out with pango on the shipped fonts. Positions are in pixels from
// the top-left of the text (no gutter). Used by text fields and by whoever needs glyph metrics.
class TextLayout {
  public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // `wrapWidth` <= 0: no wrapping. `boxWidth` aligns lines (centre, right) when > 0.
    void set(const std::vector<TextRun>& runs, double wrapWidth, double boxWidth);

    int numLines() const { return static_cast<int>(_lines.size()); }
    const std::vector<LineMetrics>& lines() const { return _lines; }
    const LineMetrics& line(int i) const { return _lines[static_cast<size_t>(i)]; }
    double textWidth() const { return _textWidth; }
    double textHeight() const { return _textHeight; }
    // Top of line i from the top of the text.
    double lineTop(int i) const;
    // The text's first ascent for a format (placing a baseline).
    static double ascentOf(const TextFormat& format);

    // Draws lines [first, end) with the top of `first` at y = `top`, left at x = `left`, on the
    // cairo context's current transform.
    void draw(_cairo* cr, double left, double top, int first = 0, int end = -1) const;
    // Adds the glyph outlines of every line to the cairo context's current path, in the same
    // coordinates as draw(cr, 0, 0).
    void outline(_cairo* cr) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::vector<LineMetrics> _lines;
    double _textWidth = 0, _textHeight = 0;
};

}  // namespace platform
