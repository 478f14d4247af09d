/*
 * Draws a small text log as nested sprites, one sprite per line and one child sprite per written
 * piece. write() fills the open line held in _open, carriageReturn() moves that line to the end of
 * _lines, and placeLines() stacks the sprites from the top. _current is either null or the address
 * of _open, so it also tells whether a line is open. _currentTxt follows the open line's text and
 * is emptied when that line is closed or dropped.
 */
#include "controller/admin/Console.h"

#include <algorithm>
#include <cctype>

#include "platform/display/BitmapFont.h"
#include "platform/display/MiniFont.h"

namespace controller {

namespace {
// The font has capitals only: a letter it lacks is shown as its capital.
std::string shownText(const std::string& text, const platform::BitmapFont& font) {
    std::string out = text;
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above belong to multi-byte UTF-8 characters and pass through
        // unchanged.
        if (u < 0x80 && !font.hasChar(u)) c = static_cast<char>(std::toupper(u));
    }
    return out;
}

// The last UTF-8 character of a text, removed.
void popCharacter(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte: for the bytes C3 A9 it stops at C3 and
    // both go.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}
}  // namespace

Console::Console(double width, int maxLines, bool bold, double fontSize)
    : _width(width), _maxLines(maxLines), _bold(bold), _fontSize(fontSize) {
    setTouchable(false);
}

std::string Console::lineText(int index) const {
    if (index < 0 || index >= linesCount()) return "";
    std::string out;
    for (const auto& p : _lines[index].pieces) out += p.text;
    return out;
}

int Console::openPieces() const {
    return _current ? static_cast<int>(_current->pieces.size()) : 0;
}

double Console::endOf(const Line& line) const {
    double end = 0;
    for (const auto& p : line.pieces) {
        platform::Rectangle b = p.sprite->bounds();
        // Pieces with empty bounds do not count, so a line with nothing visible ends at 0.
        if (!b.isEmpty()) end = std::max(end, b.right());
    }
    return end;
}

void Console::layPiece(Piece& piece, double x) {
    // The old glyphs must go first, because removeLast() lays the same piece again with a shorter
    // text.
    piece.sprite->removeChildren(0, -1, true);
    piece.sprite->setX(x);
    // The common atlas's "mini" when the game has one, else the framework's own.
    platform::BitmapFont* font = platform::BitmapFont::getFont(FONT);
    if (!font) font = platform::MiniFont::ensureRegistered();
    font->fillSprite(piece.sprite, _width, LINE_HEIGHT, shownText(piece.text, *font), _fontSize, piece.color,
                     platform::HAlign::Left, platform::VAlign::Center, true);
}

void Console::write(const std::string& text, uint32_t color) {
    _currentTxt += text;
    if (!_current) {
        _open = Line{addNew<platform::Sprite>(), {}};
        _current = &_open;
    }
    // Makes room for the open line: with _maxLines 2, at most one closed line stays above it. The
    // empty check ends the loop when _maxLines is 0 or less.
    while (linesCount() >= _maxLines && !_lines.empty()) {
        _lines.front().sprite->removeFromParent(true);
        _lines.erase(_lines.begin());
    }
    double x = _current->pieces.empty() ? 0 : endOf(*_current) + 1;
    _current->pieces.push_back({text, color, _current->sprite->addNew<platform::Sprite>()});
    layPiece(_current->pieces.back(), x);
    placeLines();
}

void Console::carriageReturn() {
    // Without an open line nothing is added, so repeated returns leave no blank lines.
    if (_current) {
        _lines.push_back(std::move(_open));
        _open = {};
        _current = nullptr;
    }
    _currentTxt.clear();
    placeLines();
}

void Console::addLine(const std::string& text, uint32_t color) {
    write(text, color);
    carriageReturn();
}

void Console::removeLast() {
    if (!_current || _current->pieces.empty()) return;
    popCharacter(_currentTxt);
    Piece& last = _current->pieces.back();
    popCharacter(last.text);
    // A piece of several characters (a name from the history or the completion) loses one too, so
    // what shows is always the open line's text.
    if (last.text.empty()) {
        last.sprite->removeFromParent(true);
        _current->pieces.pop_back();
    } else {
        layPiece(last, last.sprite->x());
    }
}

void Console::clearLine() {
    if (_current) {
        _current->sprite->removeFromParent(true);
        _open = {};
        _current = nullptr;
    }
    _currentTxt.clear();
}

void Console::placeLines() {
    // With one closed line, that line sits at y 0 and the open line at 15.
    for (int i = 0; i < linesCount(); ++i) _lines[i].sprite->setPosition(0, i * LINE_HEIGHT);
    if (_current) _current->sprite->setPosition(0, linesCount() * LINE_HEIGHT);
}

}  // namespace controller
