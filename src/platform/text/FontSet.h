#pragma once
// Internal to the platform layer (pango types).
#include <pango/pango.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/text/TextFormat.h"

namespace platform {

// The shipped fonts only, through a private fontconfig, with fixed rendering options so that every
// machine draws the same pixels: grey anti-aliasing, no hinting, unhinted metrics, fractional
// glyph positions.
class FontSet {
  public:
    static FontSet& instance();
    // Tests point the set at another folder, or back at the application's with an empty path.
    static void reset(const std::filesystem::path& fontsDir = {});

    // A fresh pango context on the private fonts (the caller unrefs it).
    PangoContext* createContext() const;
    // The description of a format: family, weight, style and absolute pixel size.
    static PangoFontDescription* describe(const TextFormat& format);
    bool loaded() const { return _loaded; }

    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

  private:
    explicit FontSet(const std::filesystem::path& dir);
    PangoFontMap* _map = nullptr;
    bool _loaded = false;
    uint64_t _appRevision = 0;  // of the application folder the fonts were read from
};

}  // namespace platform
