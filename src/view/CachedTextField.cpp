/*
 * Draws the letters of a text style into the atlas and lays texts out with them. The constructor
 * copies the editor field, requests the style's font and has prepareGlyphs add the letters that
 * the shared charset record lacks. flattenText then puts a sprite in the field's place on the tree
 * and hands the field over to that sprite, so ownership runs from parent to sprite to field, while
 * _flattened only points back. A field that stands on no tree keeps its sprite in _ownFlattened
 * instead. Fonts are looked up by key on each use, because clearCachedFonts may drop them at any
 * time between calls.
 */
#include "view/CachedTextField.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/display/Image.h"
#include "platform/display/TextSprite.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VTextField.h"
#include "view/CachedBitmapFont.h"
#include "view/CatalogueAlphabet.h"
#include "view/FontSig.h"
#include "view/GlyphDrawer.h"
#include "view/GlyphSheetCache.h"
#include "view/TextureCache.h"

namespace view {

// The flattened sprite; it keeps the field once the field has left its place on a tree for it.
class CachedTextField::Flattened : public platform::TextSprite {
  public:
    std::unique_ptr<CachedTextField> field;
    ~Flattened() override {
        // Runs before the member field is destroyed. With its back pointer cleared, the field's
        // destructor no longer reaches into a sprite that is half gone.
        if (field && field->_flattened == this) field->_flattened = nullptr;
    }
};

namespace {
// Gives the field a look of its own that outlives the caller's object, and gives each GlyphDrawer
// a field to work on, so that whatever the drawer does to it leaves the source unchanged.
std::unique_ptr<platform::VTextField> copyOf(const platform::VTextField& src) {
    auto tf = std::make_unique<platform::VTextField>();
    tf->setDefaultTextFormat(src.defaultTextFormat());
    tf->setMultiline(src.multiline());
    tf->setWordWrap(src.wordWrap());
    tf->setAutoSize(src.autoSize());
    tf->setWidth(src.boxWidth());
    tf->setHeight(src.boxHeight());
    tf->setText(src.text());
    tf->setFilters(src.filters());
    tf->setMatrix(src.matrix());
    tf->setName(src.name());
    return tf;
}

// Metrics by format and charset, shared by all fields. They are emptied together with the fonts,
// unlike the boxes kept by boxedGlyphs.
std::map<std::string, GlyphDrawer::Metrics>& measures() {
    static std::map<std::string, GlyphDrawer::Metrics> known;
    return known;
}

// Without pixels a letter's box is its layout's alone, the same in every scene and stage of the
// process: each charset of each format is measured once (simulated matches make one stage each).
const GlyphDrawer::Prepared& boxedGlyphs(const std::string& key, const std::vector<int>& codes,
                                         const platform::VTextField& base) {
    static std::map<std::string, GlyphDrawer::Prepared> known;
    auto it = known.find(key);
    if (it == known.end()) {
        auto drawingTool = copyOf(base);
        GlyphDrawer drawer(*drawingTool);
        // Every letter is asked for, not just those missing now, because later callers may lack
        // others; prepareGlyphs filters the result. The returned reference stays valid, as a
        // std::map does not move its elements when it grows.
        it = known.emplace(key, drawer.prepare(codes, [](int) { return true; })).first;
    }
    return it->second;
}

std::string encode(const std::vector<int>& codes) {
    std::string out;
    for (int c : codes) out += GlyphDrawer::encodeUtf8(c);
    return out;
}
}  // namespace

// The base class is initialised before the members, so it copies the text before _initialText
// moves it away.
CachedTextField::CachedTextField(const platform::VTextField& baseTf, std::string charset, double width,
                                 double height, std::string text)
    : platform::TextField(width, height, text, FontSig::signatureOf(baseTf),
                          std::trunc(baseTf.defaultTextFormat().size), 0xffffff),
      _baseTf(copyOf(baseTf)),
      _charset(std::move(charset)),
      _initialText(std::move(text)) {
    // The key must be set before prepareGlyphs, which finds the charset record by it.
    _fontKey = FontSig::instance().request(*_baseTf);
    double lh = prepareGlyphs();
    // The shared line height is only raised, so a field with low letters does not squeeze the
    // lines of others in the same style. If the font stands at 30 and this charset measures 24,
    // the font keeps 30 while this field takes 24 as its own height.
    if (auto* f = styleFont(); f && lh > f->lineHeight()) f->setLineHeight(lh);
    _lineHeight = lh;
    setHeight(lh);
    setScaleX(baseTf.scaleX());
    setScaleY(baseTf.scaleY());
}

CachedTextField::~CachedTextField() {
    // When the field is deleted while its sprite still owns it, the sprite must let go or it would
    // delete the field a second time.
    if (_flattened && _flattened->field.get() == this) _flattened->field.release();
}

void CachedTextField::clearCachedFonts() {
    FontSig::instance().clear();
    measures().clear();
}

// Null when the fonts were cleared and the style has not been requested since.
CachedBitmapFont* CachedTextField::styleFont() {
    return FontSig::instance().font(_fontKey);
}

CachedBitmapFont* CachedTextField::ensureFont() {
    if (!styleFont()) {
        FontSig::instance().request(*_baseTf);
        // The style is asked for again after a scene cleared the fonts: its lines keep their height.
        if (auto* f = styleFont(); f && _lineHeight > f->lineHeight()) f->setLineHeight(_lineHeight);
    }
    return styleFont();
}

// Gets the metrics of the charset in the cheapest way open, makes room on the atlas page, then
// places the letters the record lacks. Returns the line height even when there is no record to
// fill.
double CachedTextField::prepareGlyphs() {
    TextureCache::initAtlas();
    double x0 = 0, y0 = 0;
    // The next letter would start at the right edge of the last region, in the same row; on a page
    // without regions it starts at 0, 0.
    if (auto current = TextureCache::currentRegion()) x0 = current->right(), y0 = current->top();

    // Beyond its charset, a style for words draws every letter a translation may show in it.
    std::vector<int> codes = CatalogueAlphabet::glyphsFor(platform::BitmapFont::decodeUtf8(_charset));
    FontCharset* record = FontSig::instance().charset(_fontKey);
    // Measuring a charset lays every letter out once: a copy of a style whose letters are all drawn
    // already (the score panel's every second) takes the measures of the first.
    const platform::TextFormat& f = _baseTf->defaultTextFormat();
    std::string measureKey = f.font + '|' + std::to_string(f.size) + '|' + std::to_string(f.bold) +
                             std::to_string(f.italic) + std::to_string(f.kerning) + '|' +
                             std::to_string(f.letterSpacing) + '|' + std::to_string(f.leading) + '|' +
                             encode(codes);
    // Known metrics alone are not enough to skip the work: after the fonts are filled by another
    // charset some letters here may still be missing. Without a record this is false.
    bool allDrawn =
        record && std::all_of(codes.begin(), codes.end(), [&](int c) { return record->holds(c); });
    auto known = measures().find(measureKey);
    GlyphDrawer::Prepared prepared;
    // prepared.glyphs stays empty on this path, so the placing loop below has nothing to do.
    if (allDrawn && known != measures().end()) {
        prepared.metrics = known->second;
    } else if (!platform::NativeStage::rasterizes()) {
        const GlyphDrawer::Prepared& all = boxedGlyphs(measureKey, codes, *_baseTf);
        prepared.metrics = all.metrics;
        for (const GlyphDrawer::Glyph& g : all.glyphs)
            if (record && !record->holds(g.code)) prepared.glyphs.push_back(g);
        measures()[measureKey] = prepared.metrics;
    } else {
        // Only missing letters are wanted as glyphs, but the full list of codes goes along with
        // them, since widest and lineHeight are used for the whole charset.
        auto wanted = [&](int c) { return record && !record->holds(c); };
        std::vector<int> drawn;
        for (int c : codes)
            if (wanted(c)) drawn.push_back(c);
        prepared = GlyphSheetCache::prepare(*_baseTf, codes, drawn, [&] {
            auto drawingTool = copyOf(*_baseTf);
            GlyphDrawer drawer(*drawingTool);
            return drawer.prepare(codes, wanted);
        });
        measures()[measureKey] = prepared.metrics;
    }
    const auto& m = prepared.metrics;
    const double page = TextureCache::ATLAS_WIDTH;
    // Keep the charset's glyphs on one page where they fit, so that one upload binds them all.
    double n = static_cast<double>(codes.size());
    // Estimates the rows by taking each letter to be as wide as the widest, including letters
    // already drawn, so the guess is on the high side. Were the page 1000 wide, with x0 at 900 and
    // 30 letters of 20, then 600 - 100 leaves an overflow of 500 and rows is 1; the current row
    // and one more must fit below y0, or a new page is begun.
    if (x0 + m.widest * n > page || y0 + m.lineHeight > TextureCache::ATLAS_HEIGHT) {
        double overflow = std::trunc(m.widest * n - (page - x0));
        double rows = std::trunc(overflow / page) + 1;
        if (y0 + (rows + 1) * m.lineHeight > TextureCache::ATLAS_HEIGHT) {
            TextureCache::flushAtlas();
            TextureCache::initAtlas();
        }
    }
    if (!record) return m.lineHeight;
    for (GlyphDrawer::Glyph& g : prepared.glyphs) {
        // A character twice in the charset is drawn once.
        if (record->holds(g.code)) continue;
        Region r =
            TextureCache::addRegion(g.pixels.width(), g.pixels.height(), "", std::nullopt, true, false);
        // A glyph without pixels copies nothing but still gets its region and address, so that the
        // layout knows its advance.
        if (auto* target = TextureCache::currentBitmapData(); target && !g.pixels.empty())
            target->copyRect(g.pixels, {0, 0, g.pixels.width(), g.pixels.height()},
                             static_cast<int>(r.rectangle.x), static_cast<int>(r.rectangle.y));
        BitmapCharAddress address;
        address.rect = r.rectangle;
        address.id = g.code;
        address.adv = g.advance;
        address.yoffset = g.yOffset;
        // The record belongs to the style, so other fields with the same font key find this letter
        // already drawn.
        record->list[g.code] = address;
    }
    return m.lineHeight;
}

// Needs a font: both callers make sure of one first, as f is used here without a test.
void CachedTextField::layInto(platform::Sprite* sprite, const std::string& text, bool autoScale) {
    CachedBitmapFont* f = styleFont();
    std::vector<int> codes = platform::BitmapFont::decodeUtf8(text);
    for (int& c : codes)
        if (!f->hasChar(c)) c = CatalogueAlphabet::upperCase(c);
    f->fillSprite(sprite, boxWidth(), boxHeight(), encode(codes), f->size(), color(), hAlign(), vAlign(),
                  autoScale);
    for (const auto& child : sprite->children())
        if (auto* image = dynamic_cast<platform::Image*>(child.get()))
            image->setSmoothing(platform::TextureSmoothing::None);
    // The sprite is to stand exactly where the field stands, so it takes over the field's whole
    // placement.
    sprite->setPosition(x(), y());
    sprite->setScaleX(scaleX());
    sprite->setScaleY(scaleY());
    sprite->setRotation(rotation());
    sprite->setPivotX(pivotX());
    sprite->setPivotY(pivotY());
}

// Takes the old sprite and the field off the tree, remembers parent and index, lays out the text,
// and puts the sprite back. While they are off the tree, offTree and self own them; dropping
// either early could delete the field in the middle of its own method.
platform::Sprite* CachedTextField::flattenText(const std::string& text, bool autoScale) {
    CachedBitmapFont* f = ensureFont();

    // The previous flattening is emptied and taken off its place; it goes back there.
    std::unique_ptr<Flattened> offTree;
    platform::DisplayObjectContainer* home = nullptr;
    int homeIndex = 0;
    if (_flattened) {
        // Must come before the children are removed, while the sprite still has its glyph images.
        if (f) f->collect(_flattened);
        _flattened->removeChildren(0, -1, true);
        if (auto* p = _flattened->parent()) {
            home = p;
            homeIndex = p->getChildIndex(_flattened);
            offTree = p->removeChild(_flattened);
        }
        if (f) _lineHeight = f->lineHeight();
    }
    std::unique_ptr<CachedTextField> self;
    if (auto* p = parent()) {
        // The place of an earlier sprite goes before the field's own.
        if (!home) {
            home = p;
            homeIndex = p->getChildIndex(this);
        }
        self = p->removeChild(this);
    }
    if (!f) {
        // Nothing to lay out with: whatever was taken off goes back, the field included.
        if (self) {
            // A parent that held the field gets an empty sprite carrying it, so the field survives
            // and a later call can fill that sprite.
            if (!offTree) offTree = std::make_unique<Flattened>();
            offTree->field = std::move(self);
            _flattened = offTree.get();
        }
        if (offTree && home) home->addChildAt(std::move(offTree), std::min(homeIndex, home->numChildren()));
        return nullptr;
    }
    Flattened* sprite = _flattened;
    if (!sprite) {
        auto made = std::make_unique<Flattened>();
        sprite = made.get();
        // Ownership goes to offTree when there is a parent to receive the sprite, else to the
        // field; the plain pointer serves both cases.
        if (home)
            offTree = std::move(made);
        else
            _ownFlattened = std::move(made);
        _flattened = sprite;
    }
    layInto(sprite, text, autoScale);
    if (self) sprite->field = std::move(self);
    // A sprite the field kept while it stood nowhere now takes the field's place.
    if (home && !offTree && _ownFlattened.get() == sprite) offTree = std::move(_ownFlattened);
    // Two children may have left the same parent, so the old index can lie past the end. With
    // three children, the sprite at 2 and the field at 0, one child remains and the sprite goes in
    // at 1.
    if (offTree && home) home->addChildAt(std::move(offTree), std::min(homeIndex, home->numChildren()));
    if (offTree) _ownFlattened = std::move(offTree);
    return sprite;
}

std::unique_ptr<platform::Sprite> CachedTextField::flattenCopy(const std::string& text, bool autoScale) {
    if (!ensureFont()) return nullptr;
    // The base version is called so that an existing flattened sprite stays visible.
    if (parent()) TextField::setVisible(false);
    auto sprite = std::make_unique<platform::TextSprite>();
    layInto(sprite.get(), text, autoScale);
    return sprite;
}

std::unique_ptr<CachedTextField> CachedTextField::clone() const {
    // The box as it stands now: screens resize the fields they copy.
    auto copy = std::make_unique<CachedTextField>(*_baseTf, _charset, boxWidth(), boxHeight(), _initialText);
    // The constructor has replaced the height with the line height, so the box height is set once
    // more.
    copy->setHeight(boxHeight());
    copy->setPosition(x(), y());
    return copy;
}

platform::DisplayObject* CachedTextField::image() {
    if (_flattened && _flattened->parent()) return _flattened;
    return this;
}

platform::Sprite* CachedTextField::flattened() const {
    return _flattened;
}

void CachedTextField::setVisible(bool v) {
    TextField::setVisible(v);
    // On a tree the sprite stands in for the field, so hiding the field alone would change nothing
    // on screen.
    if (_flattened) _flattened->setVisible(v);
}

platform::Rectangle CachedTextField::textBounds() {
    if (_flattened) return _flattened->getBounds(_flattened);
    return TextField::textBounds();
}

void CachedTextField::dispose() {
    // Deletes only a sprite the field owns itself; one on a tree stays with its parent.
    _flattened = nullptr;
    _ownFlattened.reset();
    TextField::dispose();
}

}  // namespace view
