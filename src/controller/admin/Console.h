#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace controller {

// A log of a few lines in the "mini" bitmap font on the GPU stage. Text is written piece by piece
// into the open line; a carriage return closes it. Only the last `maxLines` closed lines are kept.
class Console : public platform::Sprite {
  public:
    static constexpr double LINE_HEIGHT = 15;
    static constexpr const char* FONT = "mini";

    // A negative font size is the font's own.
    explicit Console(double width = 300, int maxLines = 2, bool bold = false, double fontSize = -1);

    // Appends a piece of text to the open line, in a colour (0xRRGGBB).
    void write(const std::string& text, uint32_t color = 0);
    void carriageReturn();
    void addLine(const std::string& text, uint32_t color = 0);
    // Deletes the open line's last character.
    void removeLast();
    // Empties and drops the open line.
    void clearLine();

    int linesCount() const { return static_cast<int>(_lines.size()); }
    const std::string& currentTxt() const { return _currentTxt; }
    // The text of a closed line, oldest first.
    std::string lineText(int index) const;
    double consoleWidth() const { return _width; }
    int maxLines() const { return _maxLines; }
    bool bold() const { return _bold; }
    // The pieces of the open line as drawn.
    int openPieces() const;

  private:
    struct Piece {
        std::string text;
        uint32_t color;
        platform::Sprite* sprite;
    };
    struct Line {
        platform::Sprite* sprite;
        std::vector<Piece> pieces;
    };
    void layPiece(Piece& piece, double x);
    double endOf(const Line& line) const;
    void placeLines();

    double _width;
    int _maxLines;
    bool _bold;
    double _fontSize;
    std::vector<Line> _lines;
    Line* _current = nullptr;
    Line _open{};
    std::string _currentTxt;
};

}  // namespace controller
