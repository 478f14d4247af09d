#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// A gettext MO catalogue (either byte order), plain ids only: a context or plural form is kept under
// its raw key and never matches a plain lookup.
class MoCatalog {
  public:
    // nullopt, with *error saying why, when the file is missing or malformed.
    static std::optional<MoCatalog> load(const std::filesystem::path& file, std::string* error = nullptr);
    static std::optional<MoCatalog> parse(std::string_view bytes, std::string* error = nullptr);

    // The translation of `id`, or nullptr when the catalogue has none (or an empty one).
    const std::string* find(std::string_view id) const;
    // The translation, or the id itself.
    std::string translate(std::string_view id) const;
    size_t size() const { return _entries.size(); }
    // Every entry, id to translation (plural forms joined by NUL characters), in no set order.
    const std::unordered_map<std::string, std::string>& entries() const { return _entries; }
    // The catalogue's header entry (the translation of the empty id).
    const std::string& header() const { return _header; }

  private:
    std::unordered_map<std::string, std::string> _entries;
    std::string _header;
};

}  // namespace platform
