#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace view {

// Pictures kept on disk from one run to the next (glyph sheets, drawn art): the same inputs always
// give the same pixels, and drawing them is most of a start. An entry holds the whole key it was
// made under and a checksum of its bytes; one that is damaged, or made under another key, is never
// used: the caller draws again and writes it anew.
class DiskCache {
  public:
    // The folder `kind` in the cache folder; empty when there is no cache folder.
    static std::filesystem::path folder(const std::string& kind);
    // The build and the fonts: a rebuilt game or another font file draws other pixels.
    static const std::string& buildStamp();
    // The file of a key in `dir` ("<hash><extension>"); empty when `dir` is.
    static std::filesystem::path fileOf(const std::filesystem::path& dir, const std::string& key,
                                        const char* extension);

    // The bytes stored after the key, when the file is whole and holds exactly this key.
    static std::optional<std::string> read(const std::filesystem::path& file, uint32_t magic,
                                           const std::string& key);
    // Written through a file of its own and renamed into place, so that a reader, another process
    // writing the same entry, or a crash never leaves half an entry under the name.
    static bool write(const std::filesystem::path& file, uint32_t magic, const std::string& key,
                      const std::string& payload);

    // An entry's checksum, a word at a time: entries hold up to megabytes of pixels.
    static uint64_t checksum(const char* p, size_t n);
};

}  // namespace view
