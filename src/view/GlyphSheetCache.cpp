/*
 * Builds a text key from a field's look and its letters, looks for a file stored under that key
 * and runs the caller's draw callback when none can be used. prepare() takes the steps in order:
 * keyOf, fileOf, read, then on a miss draw and write. The payload carries no names or tags, so
 * read and write must handle the same fields in the same order and widths; changing one means
 * changing the other and FORMAT. The hit and miss counters are the only state held here.
 */
#include "view/GlyphSheetCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VTextField.h"
#include "view/DiskCache.h"

namespace view {

namespace fs = std::filesystem;

namespace {
// Raised whenever what an entry holds, or how its glyphs are drawn, changes meaning.
constexpr const char* FORMAT = "tarvolo glyphs 2";
constexpr uint32_t MAGIC = 0x31474c54;  // "TLG1"

std::atomic<uint64_t> hitCount{0}, missCount{0};

// Seventeen significant digits bring any finite double back unchanged, so sizes that differ in the
// last bit give different keys; 0.1 is written as 0.10000000000000001.
std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Values go in as raw bytes in the machine's own byte order, with no padding between them, so the
// types passed must be trivially copyable.
class Writer {
  public:
    template <class T>
    void put(const T& v) {
        const auto* p = reinterpret_cast<const char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
    }
    void put(const void* data, size_t n) {
        const auto* p = static_cast<const char*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
    std::string bytes;
};

// Keeps a reference to the bytes, so the string must outlive the reader. `at` never passes
// `limit`, which keeps `limit - at` from wrapping; a failed get moves nothing.
class Reader {
  public:
    Reader(const std::string& b, size_t end) : bytes(b), limit(end) {}
    template <class T>
    bool get(T& v) {
        if (limit - at < sizeof v) return false;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return true;
    }
    bool get(void* out, size_t n) {
        if (limit - at < n) return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
    const std::string& bytes;
    size_t limit, at = 0;
};
}  // namespace

fs::path GlyphSheetCache::folder() {
    return DiskCache::folder("glyphs");
}

// The commas and line ends keep the lists apart: letters 6 and 5 give "6,5," while the single
// letter 65 gives "65,". Order counts too, since each glyph stores its position in the charset.
std::string GlyphSheetCache::keyOf(const platform::VTextField& field, const std::vector<int>& charset,
                                   const std::vector<int>& drawn) {
    const platform::TextFormat& f = field.defaultTextFormat();
    std::string key = std::string(FORMAT) + "\n" + DiskCache::buildStamp() + "\n";
    key += f.font + "|" + number(f.size) + "|" + std::to_string(f.color) + "|" + std::to_string(f.bold) +
           std::to_string(f.italic) + std::to_string(f.underline) + std::to_string(f.kerning) + "|" + f.url +
           "|" + std::to_string(static_cast<int>(f.align)) + "|" + number(f.leading) + "|" +
           number(f.letterSpacing) + "\n";
    for (const platform::Filter& x : field.filters())
        key += std::to_string(static_cast<int>(x.kind)) + "," + std::to_string(x.color) + "," +
               number(x.alpha) + "," + number(x.blurX) + "," + number(x.blurY) + "," + number(x.strength) +
               "," + number(x.distance) + "," + number(x.angle) + "," + std::to_string(x.quality) + ";";
    key += "\n";
    for (int c : charset) key += std::to_string(c) + ",";
    key += "\n";
    for (int c : drawn) key += std::to_string(c) + ",";
    return key;
}

fs::path GlyphSheetCache::fileOf(const std::string& key) {
    return DiskCache::fileOf(folder(), key, ".glyphs");
}

std::optional<GlyphDrawer::Prepared> GlyphSheetCache::read(const fs::path& file, const std::string& key) {
    auto bytes = DiskCache::read(file, MAGIC, key);
    if (!bytes) return std::nullopt;
    Reader r(*bytes, bytes->size());
    uint32_t count = 0;
    GlyphDrawer::Prepared out;
    int32_t m[3];
    if (!r.get(m) || !r.get(count)) return std::nullopt;
    out.metrics = {m[0], m[1], m[2]};
    for (uint32_t i = 0; i < count; ++i) {
        GlyphDrawer::Glyph g;
        int32_t code = 0, w = 0, h = 0;
        uint64_t position = 0;
        if (!r.get(code) || !r.get(position) || !r.get(g.advance) || !r.get(g.yOffset) || !r.get(w) ||
            !r.get(h))
            return std::nullopt;
        if (w < 0 || h < 0 || (w == 0) != (h == 0)) return std::nullopt;
        g.code = code;
        g.position = position;
        if (w > 0) {
            // Checked by division before the bitmap is made, so a wrong size can neither overflow
            // a product nor allocate more than the entry holds. With 400 bytes left and w = 10
            // there is room for 400 / 4 / 10 = 10 rows, and h = 11 is refused. The get below
            // therefore cannot run short, and its result is not looked at.
            if ((r.limit - r.at) / sizeof(uint32_t) / static_cast<size_t>(w) < static_cast<size_t>(h))
                return std::nullopt;
            g.pixels = platform::BitmapData(w, h);
            r.get(g.pixels.pixels(), static_cast<size_t>(w) * h * sizeof(uint32_t));
        }
        out.glyphs.push_back(std::move(g));
    }
    // Bytes left over mean the entry does not have the layout read here, so it counts as a miss.
    if (r.at != r.limit) return std::nullopt;
    return out;
}

bool GlyphSheetCache::write(const fs::path& file, const std::string& key, const GlyphDrawer::Prepared& p) {
    Writer w;
    const int32_t m[3] = {p.metrics.widest, p.metrics.narrowest, p.metrics.lineHeight};
    w.put(m);
    w.put(static_cast<uint32_t>(p.glyphs.size()));
    for (const GlyphDrawer::Glyph& g : p.glyphs) {
        w.put(static_cast<int32_t>(g.code));
        w.put(static_cast<uint64_t>(g.position));
        w.put(g.advance);
        w.put(g.yOffset);
        w.put(static_cast<int32_t>(g.pixels.width()));
        w.put(static_cast<int32_t>(g.pixels.height()));
        if (!g.pixels.empty())
            w.put(g.pixels.pixels(),
                  static_cast<size_t>(g.pixels.width()) * g.pixels.height() * sizeof(uint32_t));
    }
    return DiskCache::write(file, MAGIC, key, w.bytes);
}

GlyphDrawer::Prepared GlyphSheetCache::prepare(const platform::VTextField& field,
                                               const std::vector<int>& charset, const std::vector<int>& drawn,
                                               const std::function<GlyphDrawer::Prepared()>& draw) {
    // Without pixels there is nothing worth keeping: the letters are boxes of their layout.
    if (!platform::NativeStage::rasterizes()) return draw();
    // The key is taken before draw runs, because a GlyphDrawer changes the field it works with.
    const std::string key = keyOf(field, charset, drawn);
    const fs::path file = fileOf(key);
    if (!file.empty())
        if (auto found = read(file, key)) {
            ++hitCount;
            return std::move(*found);
        }
    // A switched-off cache, with its empty path, counts as a miss as well; the early return above
    // touches neither counter. A failed write is only traced, and the glyphs just drawn are still
    // returned.
    ++missCount;
    GlyphDrawer::Prepared made = draw();
    if (!file.empty() && !write(file, key, made))
        platform::Debug::trace("glyph cache: cannot write " + file.string());
    return made;
}

uint64_t GlyphSheetCache::hits() {
    return hitCount;
}

uint64_t GlyphSheetCache::misses() {
    return missCount;
}

}  // namespace view
