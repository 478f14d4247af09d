/*
 * Lays text out in stages: decodeUtf8 yields character codes, arrange gathers them into words and
 * lines at a trial size, shrinks and retries while they do not fit, and then turns pen positions
 * into rounded sprite positions. fillSprite makes one image per placement from that result. Line
 * breaking works in font units, so the box is divided by the scale rather than the glyphs
 * multiplied by it. Fonts are shared through a process-wide register that owns them, and the
 * pointers it hands out last until the font is replaced, unregistered or cleared.
 */
#include "platform/display/BitmapFont.h"
#include "platform/display/TextSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace platform {

namespace {
// Slack for the rounding error of dividing the box by the scale, so text that exactly fills the
// box does not wrap.
constexpr double EPSILON = 1e-6;

std::map<std::string, std::unique_ptr<BitmapFont>>& fonts() {
    static std::map<std::string, std::unique_ptr<BitmapFont>> registry;
    return registry;
}

struct Glyph {
    const BitmapChar* c;
    double x;  // pen-relative image left, in font units, within the word or line
};
// Fitting tests use the ink, not the advance, so blank room after the last glyph never forces a
// break.
struct Word {
    std::vector<Glyph> glyphs;
    double advance = 0;  // pen movement over the word
    double ink = 0;      // right edge of the rightmost image
};
struct Line {
    std::vector<Glyph> glyphs;
    double pen = 0;
    double ink = 0;
    bool wrapped = false;  // begun by a break inside the box, not by the text
};
}  // namespace

BitmapFont::BitmapFont(Texture* texture, std::string name, double size, double lineHeight)
    : _texture(texture ? texture : Texture::empty()),
      _name(std::move(name)),
      _size(size),
      _lineHeight(lineHeight) {}

BitmapFont::~BitmapFont() = default;

void BitmapFont::addChar(int code, Texture* texture, double xOffset, double yOffset, double xAdvance) {
    BitmapChar c;
    c.id = code;
    c.texture = texture ? texture : Texture::empty();
    c.xOffset = xOffset;
    c.yOffset = yOffset;
    c.xAdvance = xAdvance;
    auto it = _chars.find(code);
    // A replaced glyph keeps the kernings already added for its code.
    if (it != _chars.end()) c.kernings = std::move(it->second.kernings);
    _chars[code] = std::move(c);
}

void BitmapFont::addKerning(int previous, int code, double amount) {
    // Kerning is stored in the second character's glyph, so that glyph must be added first;
    // otherwise the pair is ignored.
    auto it = _chars.find(code);
    if (it != _chars.end()) it->second.kernings[previous] = amount;
}

const BitmapChar* BitmapFont::getChar(int code) const {
    auto it = _chars.find(code);
    return it == _chars.end() ? nullptr : &it->second;
}

std::vector<int> BitmapFont::charCodes() const {
    std::vector<int> out;
    for (auto& [code, c] : _chars) out.push_back(code);
    return out;
}

std::vector<int> BitmapFont::decodeUtf8(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes; a stray
        // continuation byte matches none and gives 0.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {  // a broken byte stands for itself
            out.push_back(b);
            ++i;
            continue;
        }
        // The mask strips the length bits. For C3 A9, 0xC3 & 0x1f is 3, and (3 << 6) | 0x29 gives
        // 233.
        int cp = len == 1 ? b : b & (0x7f >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (cb & 0x3f);
        }
        if (!ok) {
            out.push_back(b);
            // Only the lead byte is used up, so the bytes after it are decoded afresh and a valid
            // character among them is not lost.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Placements point into `_chars`, whose map nodes stay put when glyphs are added, so a layout is
// usable until the font is disposed or destroyed.
BitmapFont::Layout BitmapFont::arrange(double width, double height, const std::string& text, double fontSize,
                                       HAlign hAlign, VAlign vAlign, bool autoScale, bool kerning) const {
    std::vector<int> codes = decodeUtf8(text);
    double size = fontSize > 0 ? fontSize : _size;
    const BitmapChar* space = getChar(' ');

    // Lines for one scale; `split` tells whether some word had to be cut to fit.
    auto breakLines = [&](double boxW, bool& split) {
        std::vector<Line> lines(1);
        split = false;
        Word word;
        int prev = -1;
        int pendingSpaces = 0;
        auto addWord = [&] {
            if (word.glyphs.empty()) return;
            Line* line = &lines.back();
            // Spaces at the start of a wrapped line are dropped.
            double spaces =
                (line->glyphs.empty() && line->wrapped) ? 0 : pendingSpaces * (space ? space->xAdvance : 0);
            // With a box of 100, the pen at 60, a space of 5 and a word of ink 40, the right edge
            // would be 105, so the word opens a new line and the space is dropped.
            if (!line->glyphs.empty() && line->pen + spaces + word.ink > boxW + EPSILON) {
                lines.emplace_back();
                line = &lines.back();
                line->wrapped = true;
                spaces = 0;
            }
            line->pen += spaces;
            // A word that has just wrapped starts at pen 0, so it fails here only if it is wider
            // than the whole box.
            if (line->pen + word.ink <= boxW + EPSILON) {
                for (const Glyph& g : word.glyphs) {
                    line->glyphs.push_back({g.c, line->pen + g.x});
                    line->ink = std::max(line->ink, line->pen + g.x + g.c->width());
                }
                line->pen += word.advance;
            } else {
                // Wider than the box: cut between characters.
                split = true;
                for (const Glyph& g : word.glyphs) {
                    double x = line->pen + g.c->xOffset;
                    // The check for an empty line lets each line take at least one glyph, even one
                    // wider than the box. Cut words are placed by plain advances, without kerning.
                    if (!line->glyphs.empty() && x + g.c->width() > boxW + EPSILON) {
                        lines.emplace_back();
                        line = &lines.back();
                        line->wrapped = true;
                        x = g.c->xOffset;
                    }
                    line->glyphs.push_back({g.c, x});
                    line->ink = std::max(line->ink, x + g.c->width());
                    // `x` includes the glyph's offset, which is taken off again to get back to the
                    // pen before advancing.
                    line->pen = x - g.c->xOffset + g.c->xAdvance;
                }
            }
            word = Word();
            pendingSpaces = 0;
        };
        for (int code : codes) {
            if (code == '\r') continue;
            if (code == '\n') {
                // The word in hand must be placed before the new line exists. That line is not
                // marked wrapped, so spaces at its start keep their width.
                addWord();
                lines.emplace_back();
                pendingSpaces = 0;
                prev = -1;
                continue;
            }
            if (code == ' ' || code == '\t') {
                addWord();
                // A tab counts as one space; in a font without a space glyph both still break
                // words but take no room.
                if (space) ++pendingSpaces;
                prev = -1;
                continue;
            }
            const BitmapChar* c = getChar(code);
            // `prev` stays as it was, so kerning applies across a skipped character.
            if (!c) continue;
            if (kerning && prev >= 0) word.advance += c->kerning(prev);
            double x = word.advance + c->xOffset;
            word.glyphs.push_back({c, x});
            word.ink = std::max(word.ink, x + c->width());
            word.advance += c->xAdvance;
            prev = code;
        }
        addWord();
        return lines;
    };

    Layout out;
    std::vector<Line> lines;
    double lineH = _lineHeight;
    for (;;) {
        double scale = _size > 0 ? size / _size : 1;
        // For a font of size 24 drawn at 12 the scale is 0.5, so a box 120 wide offers 240 font
        // units.
        double boxW = width / scale, boxH = height / scale;
        bool split = false;
        lines = breakLines(boxW, split);
        bool fits = !split && lines.size() * lineH <= boxH + EPSILON;
        // The last test ends the loop: once another step would go below MIN_FONT_SIZE, the current
        // lines are taken even if they do not fit.
        if (!autoScale || fits || size - SHRINK_STEP < MIN_FONT_SIZE) {
            out.scale = scale;
            out.fontSize = size;
            // Lines below the box go, but the first always stays.
            size_t keep =
                lineH > 0 ? static_cast<size_t>(std::floor((boxH + EPSILON) / lineH)) : lines.size();
            // A box of 50 with lines of 20 keeps two. The clamp needs at least one line, which
            // breakLines guarantees even for empty text.
            keep = std::clamp<size_t>(keep, 1, lines.size());
            out.droppedLines = static_cast<int>(lines.size() - keep);
            out.split = split;
            lines.resize(keep);
            double block = lines.size() * lineH;
            double top = vAlign == VAlign::Top      ? 0
                         : vAlign == VAlign::Center ? (boxH - block) / 2
                                                    : boxH - block;
            for (size_t i = 0; i < lines.size(); ++i) {
                const Line& l = lines[i];
                double left = hAlign == HAlign::Left     ? 0
                              : hAlign == HAlign::Center ? (boxW - l.ink) / 2
                                                         : boxW - l.ink;
                // Rounding comes after scaling, once per glyph, so rounding errors do not add up
                // along a line.
                for (const Glyph& g : l.glyphs)
                    out.glyphs.push_back({g.c, std::round((left + g.x) * scale),
                                          std::round((top + i * lineH + g.c->yOffset) * scale)});
            }
            out.lines = static_cast<int>(lines.size());
            return out;
        }
        size -= SHRINK_STEP;
    }
}

std::unique_ptr<Image> BitmapFont::createGlyphImage(const BitmapChar& glyph) {
    return std::make_unique<Image>(glyph.texture.get());
}

BitmapFont::Layout BitmapFont::fillSprite(Sprite* sprite, double width, double height,
                                          const std::string& text, double fontSize, uint32_t color,
                                          HAlign hAlign, VAlign vAlign, bool autoScale, bool kerning) {
    if (!sprite) return {};
    Layout layout = arrange(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    for (const Placement& p : layout.glyphs) {
        auto img = createGlyphImage(*p.glyph);
        // An override may return null, in which case that glyph is left out of the sprite but
        // stays in the returned layout.
        if (!img) continue;
        img->setPosition(p.x, p.y);
        img->setScale(layout.scale);
        img->setColor(color);
        sprite->addChild(std::move(img));
    }
    // The size recorded is the one asked for; layout.fontSize holds what auto-scale settled on.
    if (auto* laidOut = dynamic_cast<TextSprite*>(sprite))
        laidOut->setLaidOut(text, width, height, fontSize > 0 ? fontSize : size(), layout);
    return layout;
}

void BitmapFont::dispose() {
    _chars.clear();
}

BitmapFont* BitmapFont::registerFont(std::unique_ptr<BitmapFont> font, const std::string& name) {
    if (!font) return nullptr;
    std::string key = name.empty() ? font->name() : name;
    BitmapFont* raw = font.get();
    auto& slot = fonts()[key];
    // The old font is disposed before the assignment below destroys it, so pointers to it from
    // getFont end here.
    if (slot && slot.get() != raw) slot->dispose();
    slot = std::move(font);
    return raw;
}

BitmapFont* BitmapFont::getFont(const std::string& name) {
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second.get();
}

void BitmapFont::unregisterFont(const std::string& name) {
    auto it = fonts().find(name);
    if (it == fonts().end()) return;
    // Taken out of the register before dispose() runs, so a lookup made during disposal no longer
    // finds it.
    auto font = std::move(it->second);
    fonts().erase(it);
    font->dispose();
}

void BitmapFont::clearFonts() {
    auto all = std::move(fonts());
    // A moved-from map has no guaranteed content, so it is emptied explicitly; the fonts
    // themselves are destroyed when `all` goes out of scope.
    fonts().clear();
    for (auto& [name, f] : all) f->dispose();
}

}  // namespace platform
