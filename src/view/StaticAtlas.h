#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "platform/display/TextureAtlas.h"
#include "platform/vector/VClip.h"
#include "view/Region.h"

namespace view {

class CachedBitmapFont;
class FrameClip;

// The common atlas: the art every scene shares (buttons, popup frames, currency icons, backdrops)
// and the glyphs of the prebuilt fonts, drawn once from our art when the game starts and kept for
// the whole run. Region names carry the meaning: "button…" + "0" or "1" is frame 1 or 2 of a
// two-frame button; signature + "xx" + code + "xx" + advance + "xx" + y offset is a glyph of the
// prebuilt font of that signature; any other name is an image.
class StaticAtlas : public platform::TextureAtlas {
  public:
    static const std::vector<std::string>& buttonNames();
    static const std::vector<std::string>& imageNames();
    // The style of the shared loading screen's caption: "_speedTf" of "PlayerSkillsSkin".
    static constexpr const char* LOADING_SKIN = "PlayerSkillsSkin";
    static constexpr const char* LOADING_FIELD = "_speedTf";
    static constexpr const char* LOADING_TEXT = kw::N_("Loading...");
    // The top bar's counts, which stay on screen from scene to scene: their digits never leave.
    static constexpr const char* COUNTS_SKIN = "MenuTopBar";
    static constexpr const char* COUNTS_FIELDS[] = {"_goldsTf", "_ppTf"};
    static constexpr const char* COUNTS_CHARSET = "0123456789";
    // The developer font: glyph parts "_c<code>" of a 5 × 7 pixel grid in the symbol "miniFont".
    static constexpr const char* MINI_SKIN = "miniFont";
    static constexpr const char* MINI_SIGNATURE = "mini07#FFFFFF";
    static constexpr const char* MINI_NAME = "mini";
    static constexpr double MINI_LINE_HEIGHT = 9;  // px
    static constexpr const char* GLYPH_SEPARATOR = "xx";

    // Draws the common art and the prebuilt fonts into one page.
    static std::unique_ptr<StaticAtlas> build();
    // Over a texture and its regions (as made by build, or by a test).
    StaticAtlas(std::unique_ptr<platform::Texture> texture, std::vector<Region> regions);
    ~StaticAtlas();

    // A new two-frame button clip ("normal", "down"), or null. "smallGreen" is "buttonGreen".
    std::unique_ptr<FrameClip> getMovie(const std::string& name) const;
    bool hasButton(const std::string& name) const;
    // A new font holding the prebuilt glyphs of the signature (shared, not copied), or null.
    std::unique_ptr<CachedBitmapFont> queryFont(const std::string& signature) const;
    // The number after the signature's four letters: "Dosi26#FFFFFF" is 26.
    static double sizeFromSignature(const std::string& signature);
    // The signature of the loading screen's caption style.
    static std::string loadingSignature();

    const std::vector<Region>& regions() const { return _regions; }
    // The common atlas lives as long as the application.
    void dispose() {}

  private:
    void collect();

    std::vector<Region> _regions;
    std::map<std::string, std::vector<platform::FrameLabel>> _buttons;
    std::map<std::string, std::unique_ptr<CachedBitmapFont>> _fonts;
};

}  // namespace view
