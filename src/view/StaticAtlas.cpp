/*
 * Draws the shared art and the prebuilt glyphs into one page and later finds them again by region
 * name alone. build() lets a Builder place and draw the pieces, then passes the texture and the
 * regions to the constructor, which registers each region before collect() sorts the names into
 * buttons and fonts. getMovie, hasButton and queryFont answer from those two tables. The names are
 * the link between drawing and lookup, so glyphName and collect() have to change together. The
 * drawing also has to be repeatable, because the texture can ask for its pixels again while the
 * regions of the first run stay in use.
 */
#include "view/StaticAtlas.h"

#include <charconv>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/i18n/MoCatalog.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VTextField.h"
#include "view/AtlasPacker.h"
#include "view/BitmapDataBlock.h"
#include "view/CachedBitmapFont.h"
#include "view/CatalogueAlphabet.h"
#include "view/FontSig.h"
#include "view/FrameClip.h"
#include "view/GlyphDrawer.h"
#include "view/GlyphSheetCache.h"

namespace view {

namespace {
// The mini font's footprints come from this cell and not from what a part paints, so narrow signs
// take as much room as wide ones.
constexpr int MINI_CELL_WIDTH = 5, MINI_CELL_HEIGHT = 7;    // px
// An advance of 6 over a 5 px cell leaves 1 px between letters.
constexpr double MINI_ADVANCE = 6, MINI_SPACE_ADVANCE = 4;  // px
constexpr double PREBUILT_LINE_HEIGHT = 10;                 // px

// to_chars gives the shortest text that reads back as the same double and ignores the locale: 6
// becomes "6" and 0.5 becomes "0.5". That keeps region names short and lets collect() recover the
// exact value.
std::string number(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

// Signature "mini07#FFFFFF", code 65, advance 6 and offset 0 give "mini07#FFFFFFxx65xx6xx0".
// collect() takes this apart again, so the order of the parts is fixed.
std::string glyphName(const std::string& sig, int code, double advance, double yOffset) {
    const std::string x = StaticAtlas::GLYPH_SEPARATOR;
    return sig + x + std::to_string(code) + x + number(advance) + x + number(yOffset);
}

// One page filled by the packer every page of the game uses; the common art fits in it.
struct Builder {
    BitmapDataBlock block;
    AtlasPacker packer;
    std::vector<Region> regions;

    // The reference points into `regions` and holds only until the next call, when push_back may
    // move the elements. Callers use it up before they place anything else.
    Region& place(double w, double h, const std::string& name) {
        AtlasPacker::fitToPage(w, h);
        Region r(0, 0, w, h);
        r.name = name;
        // place() writes the position found into r.rectangle, so the region can be copied into
        // `regions` only afterwards. There is no second page to go on to, hence the exception.
        if (packer.place(r.rectangle) == AtlasPacker::Result::Full)
            throw std::runtime_error("the common art does not fit one atlas page");
        packer.setCurrent(r.rectangle);
        regions.push_back(r);
        return regions.back();
    }

    void draw(platform::VNode& node, const std::string& name, const platform::Rectangle& bounds) {
        // Empty art gets no region at all, so its name stays unknown to the atlas.
        if (bounds.width <= 0 || bounds.height <= 0) return;
        auto fp = BitmapDataBlock::footprint(bounds);
        Region& r = place(fp.width * fp.scale, fp.height * fp.scale, name);
        block.drawObject(node, fp, r.rectangle, true);
    }

    // Common images have no pivot: their top-left is the symbol's origin, and art above or left
    // of it is cut.
    static platform::Rectangle fromOrigin(const std::string& name, const platform::Rectangle& b) {
        // Going past this only writes a trace; the art is still drawn, cut at the origin.
        constexpr double TOLERANCE = 2;  // px of outline that may pass the edge
        if (b.left() < -TOLERANCE || b.top() < -TOLERANCE)
            platform::Debug::trace("warning: common art " + name + " reaches above or left of its origin");
        // Bounds from -1 to 50 across and 3 to 20 down become {0, 0, 50, 20}: the part left of the
        // origin is lost, while the gap above the art is kept. Art lying wholly left of or above
        // the origin ends with a zero side, and draw() skips it.
        return {0, 0, std::max(0.0, b.right()), std::max(0.0, b.bottom())};
    }

    void image(const std::string& name) {
        auto node = platform::SymbolLibrary::create(name);
        // The frame is set before the bounds are read, since they depend on the frame shown.
        if (node->kind() == platform::VKind::Clip) static_cast<platform::VClip&>(*node).gotoAndStopNested(1);
        draw(*node, name, fromOrigin(name, node->getPaintBounds()));
    }

    // Both frames in one footprint, so the pressed face stays in place.
    void button(const std::string& name) {
        auto node = platform::SymbolLibrary::create(name);
        auto* clip =
            node->kind() == platform::VKind::Clip ? static_cast<platform::VClip*>(node.get()) : nullptr;
        // Frames after the second are ignored. A symbol that is no clip, or has one frame, yields
        // only the "0" region, and getMovie then shows that face for both states.
        int frames = clip ? std::min(2, clip->totalFrames()) : 1;
        platform::Rectangle bounds;
        for (int f = 1; f <= frames; ++f) {
            if (clip) clip->gotoAndStopNested(f);
            bounds = bounds.united(node->getPaintBounds());
        }
        bounds = fromOrigin(name, bounds);
        // A second pass is needed because the joint bounds are known only after both frames have
        // been measured.
        for (int f = 1; f <= frames; ++f) {
            if (clip) clip->gotoAndStopNested(f);
            // Frames count from 1 and name suffixes from 0: frame 2 of "buttonBack" becomes
            // "buttonBack1".
            draw(*node, name + std::to_string(f - 1), bounds);
        }
    }

    // The filter accepts every code, so no character asked for is left out. The drawer ends with
    // the callback, so the result it returns has to stand without it.
    static GlyphDrawer::Prepared drawAll(platform::VTextField& field, const std::vector<int>& codes) {
        return GlyphSheetCache::prepare(field, codes, codes, [&] {
            GlyphDrawer drawer(field);
            return drawer.prepare(codes, [](int) { return true; });
        });
    }

    // A glyph without pixels still gets its region, because the region's name is what carries its
    // code and advance to the font.
    void glyph(const GlyphDrawer::Glyph& g, const std::string& sig) {
        Region& r = place(g.pixels.width(), g.pixels.height(), glyphName(sig, g.code, g.advance, g.yOffset));
        if (!g.pixels.empty())
            block.bitmap().copyRect(g.pixels, {0, 0, g.pixels.width(), g.pixels.height()},
                                    static_cast<int>(r.rectangle.x), static_cast<int>(r.rectangle.y));
    }

    // Every character of the loading screen's text in every language, and the capitals, digits and
    // signs its field asks for.
    void loadingFont() {
        auto skin = platform::SymbolLibrary::create(StaticAtlas::LOADING_SKIN);
        auto* field =
            skin->isContainer()
                ? dynamic_cast<platform::VTextField*>(
                      static_cast<platform::VContainer&>(*skin).findByName(StaticAtlas::LOADING_FIELD))
                : nullptr;
        // The cast gives null both when the child is missing and when it is no text field. Without
        // the field no glyphs are drawn, and the rest of the atlas is still built.
        if (!field) {
            platform::Debug::trace("warning: no loading caption style in " +
                                   std::string(StaticAtlas::LOADING_SKIN));
            return;
        }
        std::string sig = FontSig::signatureOf(*field);
        std::string text = kw::DisplaySkinner::INITIAL_CHARSET;
        for (const char* locale : CatalogueAlphabet::LOCALES) {
            auto file = platform::Files::applicationDirectory() / locale / "LC_MESSAGES" / "vek.mo";
            if (auto mo = platform::MoCatalog::load(file)) text += mo->translate(StaticAtlas::LOADING_TEXT);
        }
        // The untranslated text is added too, so its characters are present even if no catalogue
        // loads.
        text += StaticAtlas::LOADING_TEXT;
        std::vector<int> codes;
        std::set<int> seen;
        // Each code is kept once, in order of first appearance; "Loading..." alone would give 8
        // codes for its 10 characters. A repeated code would produce two regions with one name.
        for (int c : platform::BitmapFont::decodeUtf8(text))
            if (seen.insert(c).second) codes.push_back(c);
        // The result of drawAll lives through the loop because the range is a data member of that
        // temporary. Fetching the glyphs through a member function that returns a reference would
        // not extend its life in this way.
        for (const auto& g : drawAll(*field, codes).glyphs) glyph(g, sig);
    }

    // The digits of the top bar's counts, in each of their styles.
    void countsFont() {
        auto skin = platform::SymbolLibrary::create(StaticAtlas::COUNTS_SKIN);
        std::set<std::string> drawn;
        for (const char* name : StaticAtlas::COUNTS_FIELDS) {
            auto* field = skin->isContainer()
                              ? dynamic_cast<platform::VTextField*>(
                                    static_cast<platform::VContainer&>(*skin).findByName(name))
                              : nullptr;
            if (!field) {
                platform::Debug::trace(std::string("warning: no count style ") + name + " in " +
                                       StaticAtlas::COUNTS_SKIN);
                continue;
            }
            std::string sig = FontSig::signatureOf(*field);
            // Fields of the same style share a signature and therefore one set of glyphs; drawing
            // it again would only repeat the names.
            if (!drawn.insert(sig).second) continue;
            auto codes = platform::BitmapFont::decodeUtf8(StaticAtlas::COUNTS_CHARSET);
            for (const auto& g : drawAll(*field, codes).glyphs) glyph(g, sig);
        }
    }

    void miniFont() {
        auto skin = platform::SymbolLibrary::create(StaticAtlas::MINI_SKIN);
        if (!skin->isContainer()) return;
        for (platform::VNode* part : static_cast<platform::VContainer&>(*skin).children()) {
            const std::string& n = part->name();
            // The shortest name that passes is "_c" with one character after it.
            if (n.size() < 3 || n.compare(0, 2, "_c") != 0) continue;
            // atoi gives 0 for text that is no number, so a part called "_close" passes the prefix
            // test but is dropped by the next check.
            int code = std::atoi(n.c_str() + 2);
            if (code <= 0) continue;
            double advance = code == ' ' ? MINI_SPACE_ADVANCE : MINI_ADVANCE;
            auto fp = BitmapDataBlock::footprint({part->x(), part->y(), MINI_CELL_WIDTH, MINI_CELL_HEIGHT});
            // The y offset is 0 because the cell, and not the painted shape, sets the top of each
            // glyph.
            Region& r = place(fp.width, fp.height, glyphName(StaticAtlas::MINI_SIGNATURE, code, advance, 0));
            block.drawObject(*part, fp, r.rectangle, true);
        }
    }
};
}  // namespace

// collect() knows buttons by their prefix, so a name added here has to start with "button".
const std::vector<std::string>& StaticAtlas::buttonNames() {
    static const std::vector<std::string> names = {
        "buttonBack", "buttonBlue",       "buttonClose",          "buttonDisabled",   "buttonGreen",
        "buttonRed",  "buttonSettingsSA", "buttonShareAndroidSA", "buttonShareIOSSA", "buttonTrophySA"};
    return names;
}

// A name here must not start with "button": collect() would cut off its last letter and list it as
// a button.
const std::vector<std::string>& StaticAtlas::imageNames() {
    static const std::vector<std::string> names = {"bgBtnSA",     "bottomPopupBg", "cash",     "coin",
                                                   "MessageBg",   "middlePopupBg", "pauseBg",  "pauseTitleBg",
                                                   "plusMenuBar", "retrieveBg",    "spaceBg",  "stars",
                                                   "topMenuBar",  "topPopupBg",    "unlockBg", "userInfoBg"};
    return names;
}

namespace {
// Runs for build() and again for each request to the pixel source. Both runs have to put every
// piece in the same place, so the order and the sizes may not depend on anything that changes
// while the game runs.
void drawCommonArt(Builder& b) {
    // Large pieces first: the packer's rows stay even.
    b.image("spaceBg");
    for (const auto& name : StaticAtlas::imageNames())
        if (name != "spaceBg") b.image(name);
    for (const auto& name : StaticAtlas::buttonNames()) b.button(name);
    b.loadingFont();
    b.countsFont();
    b.miniFont();
}
}  // namespace

std::unique_ptr<StaticAtlas> StaticAtlas::build() {
    Builder b;
    drawCommonArt(b);
    auto texture = platform::Texture::fromBitmapData(std::move(b.block.bitmap()), b.packer.reportedHeight());
    // The page lives for the whole run: once on the GPU it is not kept twice, and the same drawing
    // gives its pixels back when a new stage needs them.
    texture->setPixelSource([] {
        // The callback captures nothing, since the first Builder is gone by the time it runs. It
        // draws from the symbols again and drops the second set of regions.
        Builder again;
        drawCommonArt(again);
        // Drawing has to be complete before the bitmap is moved out.
        again.block.finish();
        return std::move(again.block.bitmap());
    });
    return std::make_unique<StaticAtlas>(std::move(texture), std::move(b.regions));
}

StaticAtlas::StaticAtlas(std::unique_ptr<platform::Texture> texture, std::vector<Region> regions)
    : platform::TextureAtlas(std::move(texture)), _regions(std::move(regions)) {
    // Names have to be registered before collect(), which reads them back through getNames() and
    // fetches glyph textures by name.
    for (const Region& r : _regions) addRegion(r.name, r.rectangle, r.frame);
    collect();
}

// Defined here because the header only declares CachedBitmapFont, and destroying the font table
// needs the full type.
StaticAtlas::~StaticAtlas() = default;

void StaticAtlas::collect() {
    const std::string x = GLYPH_SEPARATOR;
    for (const std::string& name : getNames()) {
        if (name.rfind("button", 0) == 0 && name.size() > 6) {
            // "buttonBack0" and "buttonBack1" both shorten to "buttonBack"; the second finds the
            // entry already made.
            std::string button = name.substr(0, name.size() - 1);
            if (!_buttons.count(button)) _buttons[button] = {{"normal", 1}, {"down", 2}};
            continue;
        }
        // Signature, code, advance and y offset, split from the right.
        size_t c3 = name.rfind(x);
        // Image names hold no separator and drop out here. The test for 0 rejects an empty
        // signature and keeps c3 - 1 from wrapping round in the next search.
        if (c3 == std::string::npos || c3 == 0) continue;
        size_t c2 = name.rfind(x, c3 - 1);
        if (c2 == std::string::npos || c2 == 0) continue;
        size_t c1 = name.rfind(x, c2 - 1);
        if (c1 == std::string::npos || c1 == 0) continue;
        // Only the signature could itself contain "xx", so the last three separators are the real
        // ones. In "mini07#FFFFFFxx65xx6xx0" they lie at 13, 17 and 20.
        std::string sig = name.substr(0, c1);
        // The 2 added and subtracted here and below is the length of GLYPH_SEPARATOR. With
        // separators at 13 and 17 the code is the 2 characters from 15 on, "65".
        int code = std::atoi(name.substr(c1 + 2, c2 - c1 - 2).c_str());
        double advance = std::strtod(name.substr(c2 + 2, c3 - c2 - 2).c_str(), nullptr);
        double yOffset = std::strtod(name.substr(c3 + 2).c_str(), nullptr);
        auto& font = _fonts[sig];
        // The first glyph of a signature finds the null entry that operator[] has just made, and
        // creates the font.
        if (!font)
            font = std::make_unique<CachedBitmapFont>(nullptr, sig, sizeFromSignature(sig),
                                                      PREBUILT_LINE_HEIGHT);
        font->statics.push_back(code);
        font->addChar(code, getTexture(name), 0, yOffset, advance);
    }
}

std::unique_ptr<FrameClip> StaticAtlas::getMovie(const std::string& name) const {
    std::string n = name == "smallGreen" ? "buttonGreen" : name;
    auto it = _buttons.find(n);
    if (it == _buttons.end()) return nullptr;
    platform::Texture* up = getTexture(n + "0");
    platform::Texture* down = getTexture(n + "1");
    // If one face has no texture the other stands in for it, so the clip gets two usable frames or
    // is not made at all.
    if (!up) up = down;
    if (!down) down = up;
    if (!up) return nullptr;
    std::vector<std::pair<std::string, int>> labels;
    for (const auto& l : it->second) labels.emplace_back(l.name, l.frame);
    return std::make_unique<FrameClip>(labels, std::vector<platform::Texture*>{up, down},
                                       std::vector<Region>{Region(), Region()});
}

// Uses the same alias as getMovie; the two have to stay in step.
bool StaticAtlas::hasButton(const std::string& name) const {
    return _buttons.count(name == "smallGreen" ? "buttonGreen" : name) != 0;
}

// Each caller gets a font object of its own, so characters added to it later do not appear in the
// stored font or in another caller's.
std::unique_ptr<CachedBitmapFont> StaticAtlas::queryFont(const std::string& signature) const {
    auto it = _fonts.find(signature);
    if (it == _fonts.end()) return nullptr;
    const CachedBitmapFont& src = *it->second;
    auto font = std::make_unique<CachedBitmapFont>(nullptr, signature, sizeFromSignature(signature),
                                                   PREBUILT_LINE_HEIGHT);
    font->statics = src.statics;
    for (int code : src.charCodes()) {
        const platform::BitmapChar* c = src.getChar(code);
        font->addChar(code, c->texture.get(), c->xOffset, c->yOffset, c->xAdvance);
    }
    return font;
}

// strtod stops at the first character that is not part of the number: "mini07#FFFFFF" gives 7. The
// length test keeps the pointer inside the string, and signatures of up to four characters give 0.
double StaticAtlas::sizeFromSignature(const std::string& signature) {
    if (signature.size() <= 4) return 0;
    return std::strtod(signature.c_str() + 4, nullptr);
}

// Finds the field the same way as Builder::loadingFont, so the result is the key its glyphs are
// stored under. An empty result matches no font, as collect() rejects empty signatures.
std::string StaticAtlas::loadingSignature() {
    auto skin = platform::SymbolLibrary::create(LOADING_SKIN);
    if (!skin->isContainer()) return "";
    auto* field = dynamic_cast<platform::VTextField*>(
        static_cast<platform::VContainer&>(*skin).findByName(LOADING_FIELD));
    return field ? FontSig::signatureOf(*field) : "";
}

}  // namespace view
