/*
 * Gives each distinct text style one registered bitmap font and a record of its characters. A
 * request turns a field into a signature and, the first time that signature is seen, creates the
 * font from prebuilt glyphs or empty. Characters drawn later wait in the record with their place
 * on the atlas page. The texture cache's COMPLETE event moves them into their fonts, and its CLEAR
 * event drops them from the record.
 */
#include "view/FontSig.h"

#include <charconv>
#include <cstdio>

#include "platform/core/Debug.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/vector/VTextField.h"
#include "view/CachedBitmapFont.h"
#include "view/StaticAtlas.h"
#include "view/TextureCache.h"

namespace view {

namespace {
// Not owned: the atlas must stay alive as long as requests may query it.
const StaticAtlas* g_prebuilt = nullptr;
std::unique_ptr<FontSig>& holder() {
    static platform::NeverDestroyed<std::unique_ptr<FontSig>> s;
    return s.get();
}

// Bits above the lower 24 are ignored. 0x00FF80 gives "#FF80", and black gives a bare "#".
std::string colour(uint32_t rgb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%X", rgb & 0xffffff);
    return rgb & 0xffffff ? buf : "#";
}

// Gives the shortest text that reads back as the same value, whatever the locale: 24.0 becomes
// "24" and 12.5 stays "12.5".
std::string number(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

FontSig& FontSig::instance() {
    auto& h = holder();
    if (!h) h.reset(new FontSig());
    return *h;
}

// Clears first because the destructor only removes the listeners; the fonts would otherwise stay
// registered.
void FontSig::resetForTests() {
    auto& h = holder();
    if (!h) return;
    h->clear();
    h.reset();
}

// Both listeners capture this object, so the destructor has to remove them before it goes.
FontSig::FontSig() {
    auto& d = TextureCache::dispatcher();
    _listener = d.addEventListener(TextureCache::COMPLETE, [this](platform::Event&) { bind(); });
    _clearListener = d.addEventListener(TextureCache::CLEAR, [this](platform::Event&) { forgetWaiting(); });
}

FontSig::~FontSig() {
    TextureCache::dispatcher().removeEventListener(_listener);
    TextureCache::dispatcher().removeEventListener(_clearListener);
}

// Erasing the entry, rather than emptying its address, matters: an entry without an address counts
// as present in the font.
void FontSig::forgetWaiting() {
    // Their page went without an upload: those characters have to be drawn again.
    for (auto& [sig, record] : _styles)
        std::erase_if(record->list, [](const auto& entry) { return entry.second.has_value(); });
}

void FontSig::setPrebuiltFonts(const StaticAtlas* atlas) {
    g_prebuilt = atlas;
}

std::string FontSig::signatureOf(const platform::VTextField& field) {
    const platform::TextFormat& f = field.defaultTextFormat();
    std::string sig = f.font.substr(0, 4) + number(f.size) + colour(f.color);
    for (const platform::Filter& filter : field.filters())
        sig += (filter.kind == platform::Filter::Kind::Glow ? "_B" : "_D") + colour(filter.color);
    return sig;
}

std::string FontSig::request(const platform::VTextField& field) {
    std::string sig = signatureOf(field);
    if (_styles.count(sig)) return sig;
    auto record = std::make_unique<FontCharset>();
    record->code = sig;
    std::unique_ptr<CachedBitmapFont> font = g_prebuilt ? g_prebuilt->queryFont(sig) : nullptr;
    bool prebuilt = font != nullptr;
    if (!font) font = std::make_unique<CachedBitmapFont>(nullptr, sig, field.defaultTextFormat().size, 10);
    // Glyphs that came with a prebuilt font are recorded without an address, so bind passes over
    // them.
    for (int c : font->statics) record->list[c] = std::nullopt;
    _styles[sig] = std::move(record);
    platform::BitmapFont::registerFont(std::move(font), sig);
    platform::Debug::trace("font " + sig + (prebuilt ? ": prebuilt glyphs reused" : ": new font"));
    return sig;
}

FontCharset* FontSig::charset(const std::string& signature) {
    auto it = _styles.find(signature);
    return it == _styles.end() ? nullptr : it->second.get();
}

CachedBitmapFont* FontSig::font(const std::string& signature) const {
    return dynamic_cast<CachedBitmapFont*>(platform::BitmapFont::getFont(signature));
}

void FontSig::clear() {
    // The map is emptied before the fonts are unregistered, so a lookup made meanwhile finds no
    // style.
    auto styles = std::move(_styles);
    _styles.clear();
    for (auto& [sig, record] : styles) platform::BitmapFont::unregisterFont(sig);
}

// Every waiting address, in whatever style, is taken as a rectangle on the one page just released.
void FontSig::bind() {
    platform::Texture* page = TextureCache::releasedTexture();
    if (!page) return;
    for (auto& [sig, record] : _styles) {
        CachedBitmapFont* f = font(sig);
        for (auto& [code, address] : record->list) {
            // No address means the glyph is already in its font; adding it again on each upload is
            // avoided here.
            if (!address) continue;
            if (f) {
                platform::Texture* glyph =
                    f->adoptTexture(platform::Texture::fromTexture(page, address->rect));
                f->addChar(code, glyph, 0, address->yoffset, address->adv);
            }
            // From here on present() answers true for this character.
            address.reset();
        }
    }
}

}  // namespace view
