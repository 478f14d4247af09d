#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "view/GlyphDrawer.h"

namespace platform {
class VTextField;
}

namespace view {

// Glyph sheets kept on disk from one run to the next: drawing a style's letters with the text
// engine is the largest part of a start, and the same look and letters always give the same
// pixels. An entry is found by everything that shapes those pixels (the field's format and
// filters, the letters, the fonts and the build) and holds its own key and a checksum: one that
// does not match exactly is never used, and is drawn and written again.
class GlyphSheetCache {
  public:
    // The folder of the entries: "glyphs" in the cache folder. Empty switches the cache off.
    static std::filesystem::path folder();

    // The measures of `charset` and the glyphs of the characters `drawn` (those of the charset that
    // are to be drawn) in the look of `field`: from the disk, or made by `draw` and written for the
    // next run.
    static GlyphDrawer::Prepared prepare(const platform::VTextField& field, const std::vector<int>& charset,
                                         const std::vector<int>& drawn,
                                         const std::function<GlyphDrawer::Prepared()>& draw);

    // What an entry is filed under, and its file.
    static std::string keyOf(const platform::VTextField& field, const std::vector<int>& charset,
                             const std::vector<int>& drawn);
    static std::filesystem::path fileOf(const std::string& key);

    // The entry's glyphs when the file is whole and holds exactly this key.
    static std::optional<GlyphDrawer::Prepared> read(const std::filesystem::path& file,
                                                     const std::string& key);
    // Written through a file of its own and renamed into place, so that a reader, another process
    // writing the same entry, or a crash never leaves half an entry under the name.
    static bool write(const std::filesystem::path& file, const std::string& key,
                      const GlyphDrawer::Prepared& prepared);

    // Entries read and written by this process (tests and the trace).
    static uint64_t hits();
    static uint64_t misses();
};

}  // namespace view
