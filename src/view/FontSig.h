#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "view/FontCharset.h"

namespace platform {
class VTextField;
}

namespace view {

class CachedBitmapFont;
class StaticAtlas;

// The text styles in use, by font signature: each style has one bitmap font registered with the
// display framework under its signature, and the record of which characters it holds. Glyphs drawn
// into an atlas page join their font when the page is uploaded.
class FontSig {
  public:
    static FontSig& instance();
    static void resetForTests();

    // "Dosi24#FFFFFF_B#1B1B3A": four letters of the font, the size, "#" and the colour in upper-case
    // hexadecimal without leading zeros, then "_B" and a glow's colour or "_D" and a drop shadow's,
    // for every filter in order.
    static std::string signatureOf(const platform::VTextField& field);
    // Where prebuilt fonts come from (the common atlas); none: every glyph is drawn.
    static void setPrebuiltFonts(const StaticAtlas* atlas);

    // Registers the field's style when it is new, and answers its signature.
    std::string request(const platform::VTextField& field);
    FontCharset* charset(const std::string& signature);
    CachedBitmapFont* font(const std::string& signature) const;
    // Unregisters every style's font and forgets the styles.
    void clear();

    ~FontSig();

  private:
    FontSig();
    void bind();
    void forgetWaiting();

    std::map<std::string, std::unique_ptr<FontCharset>> _styles;
    platform::ListenerId _listener = 0;
    platform::ListenerId _clearListener = 0;
};

}  // namespace view
