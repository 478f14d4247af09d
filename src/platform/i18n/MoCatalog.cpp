/*
 * Turns the bytes of a gettext MO file into a map from id to translation and answers lookups from
 * it. load() reads the file and hands its bytes to parse(), which checks the tables and each
 * string against the size before copying text out. A failure gives nullopt, so a half-filled
 * catalogue never reaches the caller.
 */
#include "platform/i18n/MoCatalog.h"

#include <cstdint>
#include <cstring>

#include "platform/files/Files.h"

namespace platform {

namespace {
constexpr uint32_t MAGIC = 0x950412de;
constexpr uint32_t MAGIC_SWAPPED = 0xde120495;

uint32_t swap32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}
}  // namespace

std::optional<MoCatalog> MoCatalog::load(const std::filesystem::path& file, std::string* error) {
    auto bytes = Files::readText(file);
    if (!bytes) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    return parse(*bytes, error);
}

std::optional<MoCatalog> MoCatalog::parse(std::string_view bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<MoCatalog> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < 28) return fail("not a catalogue: too short");
    // Copied with memcpy because the position in the buffer need not be aligned for a uint32_t.
    auto raw = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    uint32_t magic = raw(0);
    bool swapped;
    if (magic == MAGIC)
        swapped = false;
    else if (magic == MAGIC_SWAPPED)
        swapped = true;
    else
        return fail("not a catalogue: bad magic number");
    auto word = [&](size_t at) { return swapped ? swap32(raw(at)) : raw(at); };

    uint32_t count = word(8), originals = word(12), translations = word(16);
    // Every table and string must lie inside the file; sizes are checked in 64 bits.
    auto tableFits = [&](uint64_t offset) { return offset + uint64_t(count) * 8 <= bytes.size(); };
    if (!tableFits(originals) || !tableFits(translations))
        return fail("malformed catalogue: tables out of range");

    MoCatalog catalog;
    // A table entry is a length followed by an offset: with the table at 28, entry 2 has its
    // length at 44 and its offset at 48.
    auto string = [&](uint32_t table, uint32_t i, std::string& out) {
        uint64_t len = word(table + i * 8), off = word(table + i * 8 + 4);
        if (off + len > bytes.size()) return false;
        out.assign(bytes.data() + off, len);
        return true;
    };
    for (uint32_t i = 0; i < count; ++i) {
        std::string id, text;
        if (!string(originals, i, id) || !string(translations, i, text))
            return fail("malformed catalogue: string out of range");
        if (id.empty()) {
            catalog._header = text;
            continue;
        }
        // emplace keeps the first of two equal ids, while a later empty id replaces the header.
        catalog._entries.emplace(std::move(id), std::move(text));
    }
    return catalog;
}

const std::string* MoCatalog::find(std::string_view id) const {
    auto it = _entries.find(std::string(id));
    // An empty translation stays in the map and counts in size(), yet is treated as missing here,
    // so translate() falls back to the id.
    if (it == _entries.end() || it->second.empty()) return nullptr;
    return &it->second;
}

std::string MoCatalog::translate(std::string_view id) const {
    const std::string* t = find(id);
    return t ? *t : std::string(id);
}

}  // namespace platform
