/*
 * Builds a pango font map that sees three font files and nothing installed on the machine, and
 * makes the contexts and font descriptions used to draw with it. One instance lives in a static
 * slot: instance() creates it on first use and again when the application folder's revision
 * changes, while reset() drops it and sets the folder for the next creation. A reference from
 * instance() therefore must not be kept across either event.
 */
#include "platform/text/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/files/Files.h"

namespace platform {

namespace {
std::unique_ptr<FontSet>& slot() {
    static std::unique_ptr<FontSet> s;
    return s;
}
std::filesystem::path& overrideDir() {
    static std::filesystem::path d;
    return d;
}
const char* FONT_FILES[] = {"Dosis-ExtraBold.otf", "OpenSans-Regular.ttf", "OpenSans-Bold.ttf"};
}  // namespace

FontSet& FontSet::instance() {
    auto& s = slot();
    // The revision counts only for the application's own fonts; a folder set through reset() stays
    // in use until the next reset().
    bool stale = s && overrideDir().empty() && s->_appRevision != Files::applicationDirectoryRevision();
    if (!s || stale) {
        auto dir = overrideDir().empty() ? Files::applicationDirectory() / "fonts" : overrideDir();
        s.reset(new FontSet(dir));
        s->_appRevision = Files::applicationDirectoryRevision();
    }
    return *s;
}

void FontSet::reset(const std::filesystem::path& fontsDir) {
    slot().reset();
    overrideDir() = fontsDir;
}

FontSet::FontSet(const std::filesystem::path& dir) {
    // A new configuration starts out empty, which is what keeps system fonts out.
    FcConfig* config = FcConfigCreate();
    int added = 0;
    for (const char* f : FONT_FILES) {
        auto path = dir / f;
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
            ++added;
        else
            Debug::warn("fonts: cannot load " + path.string());
    }
    // The 3 is the length of FONT_FILES and must change with it. A file that fails to load is
    // reported, and the set is still built from the others.
    _loaded = added == 3;
    _map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_map), config);
    // The map holds its own reference to the configuration, so this gives up only ours.
    FcConfigDestroy(config);
}

FontSet::~FontSet() {
    if (_map) {
        // Shutdown drops the map's cached fonts even if a context still holds a reference to the
        // map, so contexts should be finished with by then.
        pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(_map));
        g_object_unref(_map);
    }
}

PangoContext* FontSet::createContext() const {
    PangoContext* ctx = pango_font_map_create_context(_map);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(ctx, o);
    cairo_font_options_destroy(o);
    pango_context_set_round_glyph_positions(ctx, FALSE);
    return ctx;
}

PangoFontDescription* FontSet::describe(const TextFormat& f) {
    PangoFontDescription* d = pango_font_description_new();
    std::string lowerName;
    for (char c : f.font) lowerName += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Matches anywhere in the name and in any case, and ignores the bold flag; every other name,
    // even an unknown one, falls to Open Sans.
    if (lowerName.find("dosis") != std::string::npos) {
        pango_font_description_set_family(d, "Dosis");
        pango_font_description_set_weight(d, PANGO_WEIGHT_ULTRABOLD);
    } else {
        pango_font_description_set_family(d, "Open Sans");
        pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    }
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
    // Pango keeps sizes as whole 1/1024 px in an int: a size from the art past this would wrap.
    constexpr double MAX_SIZE_PX = 4096;
    // A size of 12 becomes 12288 units; 5000 is cut to 4096, giving 4194304, well inside an int.
    // Zero, negative and NaN sizes give 0.
    double size = f.size > 0 ? std::min(f.size, MAX_SIZE_PX) : 0;  // NaN too
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    return d;
}

}  // namespace platform
