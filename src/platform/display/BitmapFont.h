#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

class Image;
class Sprite;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// One glyph: its texture (not owned; null once freed), where its image sits relative to the pen and
// the line top, and how far the pen moves on.
struct BitmapChar {
    int id = 0;
    TextureRef texture;
    double xOffset = 0, yOffset = 0, xAdvance = 0;
    std::map<int, double> kernings;  // by the previous character

    double width() const { return texture ? texture->width() : 0; }
    double height() const { return texture ? texture->height() : 0; }
    double kerning(int previous) const {
        auto it = kernings.find(previous);
        return it == kernings.end() ? 0 : it->second;
    }
};

// A bitmap font filled with glyphs at run time.
//
// Layout rules (lay text into a box):
// - Everything is measured in the font's own units, at `size`; a font size f draws at scale
//   f / size. Lines are `lineHeight` apart; line n's top is n × lineHeight.
// - A glyph is drawn at (pen + xOffset, line top + yOffset); the pen then moves by xAdvance
//   (plus the kerning after the previous character of the same word).
// - Lines break at spaces and at "\n": a word that would pass the box's right edge (its ink, the
//   right edge of its glyph images) starts the next line; spaces at a break are dropped. A word
//   wider than the whole box is split between characters.
// - Characters without a glyph are skipped and take no room.
// - Auto-scale shrinks the font size by SHRINK_STEP at a time, down to MIN_FONT_SIZE at most,
//   until every word fits the width without being split and all lines fit the height.
// - Lines below the box are dropped, except the first: a text never vanishes for lack of height.
// - A line's width for alignment is its ink width; the block's height is lines × lineHeight.
// - Every glyph image's final x and y (in the sprite) are rounded to whole pixels.
class BitmapFont {
  public:
    static constexpr double SHRINK_STEP = 1;
    static constexpr double MIN_FONT_SIZE = 1;

    // A null texture stands for the empty 1×1 texture.
    BitmapFont(Texture* texture, std::string name, double size, double lineHeight);
    virtual ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    void setLineHeight(double h) { _lineHeight = h; }
    // The empty texture once the font's texture is freed.
    Texture* texture() const { return _texture ? _texture.get() : Texture::empty(); }

    // A second glyph for a code replaces the first.
    void addChar(int code, Texture* texture, double xOffset, double yOffset, double xAdvance);
    void addKerning(int previous, int code, double amount);
    const BitmapChar* getChar(int code) const;
    bool hasChar(int code) const { return getChar(code) != nullptr; }
    std::vector<int> charCodes() const;

    struct Placement {
        const BitmapChar* glyph;
        double x, y;  // in the sprite, already scaled and rounded
    };
    struct Layout {
        std::vector<Placement> glyphs;
        double scale = 1;
        double fontSize = 0;
        int lines = 0;
        // Lines that did not fit the box's height and were dropped, and whether a word was cut
        // between characters to fit its width: either way the player sees less than the text.
        int droppedLines = 0;
        bool split = false;
    };
    // Where each glyph of a UTF-8 text goes in a box; a font size ≤ 0 means the font's own.
    Layout arrange(double width, double height, const std::string& text, double fontSize = -1,
                   HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center, bool autoScale = true,
                   bool kerning = true) const;

    // Lays the text into the sprite: one glyph image per drawn character, added on top of what the
    // sprite already holds, scaled and tinted. A TextSprite also keeps the text, its box and layout.
    Layout fillSprite(Sprite* sprite, double width, double height, const std::string& text,
                      double fontSize = -1, uint32_t color = 0xffffff, HAlign hAlign = HAlign::Center,
                      VAlign vAlign = VAlign::Center, bool autoScale = true, bool kerning = true);

    // Makes the image of one glyph during a layout; the layout then sets its position, scale and
    // colour. Subclasses override it to recycle images.
    virtual std::unique_ptr<Image> createGlyphImage(const BitmapChar& glyph);

    virtual void dispose();

    // The fonts known by name; the register owns them. Registering a name again replaces (and
    // frees) the earlier font. An empty name registers under the font's own name.
    static BitmapFont* registerFont(std::unique_ptr<BitmapFont> font, const std::string& name = "");
    static BitmapFont* getFont(const std::string& name);
    static void unregisterFont(const std::string& name);
    static void clearFonts();

    static std::vector<int> decodeUtf8(const std::string& text);

  private:
    TextureRef _texture;
    std::string _name;
    double _size, _lineHeight;
    std::map<int, BitmapChar> _chars;
};

}  // namespace platform
