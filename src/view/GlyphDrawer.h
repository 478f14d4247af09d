#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/image/BitmapData.h"

namespace platform {
class VTextField;
}

namespace view {

// Draws the characters of a text style one by one with a vector text field, as the runtime renders
// the field (glow and shadow included), and cuts each down to its ink; a letter advances by its
// own ink, without its glow. Every bitmap font made at
// run time or for the common atlas is drawn this way. The field is changed: it becomes a single
// left-aligned line sized to its text, so it must be a copy that nothing shows.
class GlyphDrawer {
  public:
    // Pixels of room round a character in the scratch image.
    static constexpr int MARGIN = 20;
    // Pixels a character's ink may reach past either side of its field's box and still be drawn.
    static constexpr int INK_ROOM = 10;

    explicit GlyphDrawer(platform::VTextField& field);

    struct Metrics {
        int widest = 0;      // px: the widest character's line width + 4, cut
        int narrowest = 0;   // px: the narrowest inked character's line width + 4, rounded up
        int lineHeight = 0;  // px: greatest ascent and greatest descent, each rounded up
    };
    struct Glyph {
        int code = 0;
        size_t position = 0;          // in the charset
        platform::BitmapData pixels;  // the ink box (empty for a character without ink)
        double advance = 0;           // px
        double yOffset = 0;           // px from the top of the line
    };
    struct Prepared {
        Metrics metrics;
        std::vector<Glyph> glyphs;  // the characters drawn, in charset order
    };
    // Measures every character of the set and draws those `toDraw` accepts, each with one layout
    // of the field. The set's first character gets no letter spacing.
    Prepared prepare(const std::vector<int>& charset, const std::function<bool(int)>& toDraw);

    static std::string encodeUtf8(int code);

  private:
    Glyph draw(int code, size_t position, const platform::PixelRect* fixedBox, int width);
    void drawUnclipped(platform::BitmapData& into);

    platform::VTextField& _field;
    double _spacing = 0;
    platform::BitmapData _scratch;
    platform::BitmapData _plain;
};

}  // namespace view
