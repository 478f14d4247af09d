#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace view {

// Pictures kept on disk from one run to the next (glyph sheets, drawn art): the same inputs always
// give the same pixels, and drawing them is most of a start. An entry holds the whole key it was
// made under and a checksum of its bytes; one that is damaged, or made under another key, is never
// used: the caller draws again and writes it anew.
class DiskCache {
  public:
    // The folder `kind` in the cache folder; empty when there is no cache folder. The first look
    // at a cache folder in a run tidies it (see tidy), with the cap below.
    static std::filesystem::path folder(const std::string& kind);
    // The kinds of entries kept, and what they may hold together: a build's art is about 60 MB.
    static const std::vector<std::string>& kinds();
    static constexpr uintmax_t CAP_BYTES = 256ull << 20;
    // The build and the fonts: a rebuilt game or another font file draws other pixels.
    static const std::string& buildStamp();
    // The file of a key in `dir` ("<build>-<hash><extension>"); empty when `dir` is. The build's
    // part of the name lets a start tell the entries no run of this build will read again.
    static std::filesystem::path fileOf(const std::filesystem::path& dir, const std::string& key,
                                        const char* extension);
    // The start of the names of this build's entries ("<build>-").
    static std::string stampPrefix(const std::string& stamp);

    // Removes from the `kinds` folders of `root` every file whose name does not start with
    // `prefix` (entries of other builds or fonts, and half-written files they left), then this
    // build's oldest entries until the rest hold no more than `cap` bytes.
    static void tidy(const std::filesystem::path& root, const std::vector<std::string>& kinds,
                     const std::string& prefix, uintmax_t cap);

    // The bytes stored after the key, when the file is whole and holds exactly this key; a file
    // that is not is removed, so that it is written anew instead of read and refused every start.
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
