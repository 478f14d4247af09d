#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {
class VTextField;
}

namespace view {

class CachedBitmapFont;

// A text in the bitmap font of an editor text field's look. Making the field draws the characters
// of its charset that the style's font still lacks into the atlas page being filled; they show
// from that page's upload on. Screens show `flattenText`: the text laid out as a sprite of glyph
// images. Alignment starts centred both ways, whatever the editor field said.
class CachedTextField : public platform::TextField {
  public:
    // The editor field is copied: its look, box, position and scale are what count.
    CachedTextField(const platform::VTextField& baseTf, std::string charset, double width, double height,
                    std::string text);
    ~CachedTextField() override;

    // Forgets every text style and font (a scene clearing its art).
    static void clearCachedFonts();

    // Lays the text out into the field's flattened sprite, which takes the field's place in its
    // parent (the field itself leaves the tree and stays with the sprite) and replaces the previous
    // flattening. Characters the font lacks are upper-cased, then skipped if still missing. Answers
    // the sprite (the field's, or its parent's when it stands on a tree), or null without a font.
    platform::Sprite* flattenText(const std::string& text, bool autoScale = true);
    // The same layout as a new sprite for the caller; the field keeps no hold on it. A field that
    // stood on a tree is hidden there.
    std::unique_ptr<platform::Sprite> flattenCopy(const std::string& text, bool autoScale = true);

    // A new field over the same editor field, charset, box and text, at the same place. It shares
    // the font: nothing is drawn again unless the fonts were cleared.
    std::unique_ptr<CachedTextField> clone() const;

    // The flattened sprite when it stands on a tree, else the field.
    platform::DisplayObject* image();
    platform::Sprite* flattened() const;
    double lineHeight() const { return _lineHeight; }
    const std::string& fontKey() const { return _fontKey; }
    const std::string& charset() const { return _charset; }

    void setVisible(bool v) override;
    // The flattened sprite's bounds in its own space; the text's bounds before any flattening.
    platform::Rectangle textBounds() override;
    void dispose() override;

  private:
    class Flattened;
    CachedBitmapFont* styleFont();
    CachedBitmapFont* ensureFont();
    double prepareGlyphs();
    void layInto(platform::Sprite* sprite, const std::string& text, bool autoScale);

    std::unique_ptr<platform::VTextField> _baseTf;
    std::string _charset, _fontKey, _initialText;
    double _lineHeight = 0;
    Flattened* _flattened = nullptr;
    std::unique_ptr<Flattened> _ownFlattened;
};

}  // namespace view
