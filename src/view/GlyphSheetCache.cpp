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

namespace view {

namespace fs = std::filesystem;

namespace {
// Raised whenever what an entry holds, or how its glyphs are drawn, changes meaning.
constexpr const char* FORMAT = "tarvolo glyphs 2";
constexpr uint32_t MAGIC = 0x31474c54;  // "TLG1"

std::atomic<uint64_t> hitCount{0}, missCount{0};

uint64_t fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// An entry's checksum, a word at a time: entries hold hundreds of kilobytes of pixels.
uint64_t checksum(const char* p, size_t n) {
    uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    for (; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
    return h;
}

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string fileStamp(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return file.filename().string() + ":-";
    auto time = fs::last_write_time(file, ec).time_since_epoch().count();
    return file.filename().string() + ":" + std::to_string(size) + ":" + std::to_string(time);
}

// The build and the fonts: a rebuilt game or another font file draws other pixels.
const std::string& buildStamp() {
    static const std::string stamp = [] {
        std::error_code ec;
        std::string s = fileStamp(fs::read_symlink("/proc/self/exe", ec));
        fs::path fonts = platform::Files::applicationDirectory() / "fonts";
        std::vector<fs::path> files;
        for (auto it = fs::directory_iterator(fonts, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) s += "|" + fileStamp(f);
        return s;
    }();
    return stamp;
}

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
    fs::path cache = platform::Files::cacheDirectory();
    return cache.empty() ? cache : cache / "glyphs";
}

std::string GlyphSheetCache::keyOf(const platform::VTextField& field, const std::vector<int>& charset,
                                   const std::vector<int>& drawn) {
    const platform::TextFormat& f = field.defaultTextFormat();
    std::string key = std::string(FORMAT) + "\n" + buildStamp() + "\n";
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
    fs::path dir = folder();
    if (dir.empty()) return {};
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.glyphs",
                  static_cast<unsigned long long>(fnv(key.data(), key.size())));
    return dir / name;
}

std::optional<GlyphDrawer::Prepared> GlyphSheetCache::read(const fs::path& file, const std::string& key) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < static_cast<std::streamoff>(sizeof(uint64_t))) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != checksum(bytes.data(), body)) return std::nullopt;
    Reader r(bytes, body);
    uint32_t magic = 0, keySize = 0, count = 0;
    if (!r.get(magic) || magic != MAGIC || !r.get(keySize) || keySize != key.size()) return std::nullopt;
    if (r.limit - r.at < keySize || bytes.compare(r.at, keySize, key) != 0) return std::nullopt;
    r.at += keySize;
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
            if ((r.limit - r.at) / sizeof(uint32_t) / static_cast<size_t>(w) < static_cast<size_t>(h))
                return std::nullopt;
            g.pixels = platform::BitmapData(w, h);
            r.get(g.pixels.pixels(), static_cast<size_t>(w) * h * sizeof(uint32_t));
        }
        out.glyphs.push_back(std::move(g));
    }
    if (r.at != r.limit) return std::nullopt;
    return out;
}

bool GlyphSheetCache::write(const fs::path& file, const std::string& key, const GlyphDrawer::Prepared& p) {
    Writer w;
    w.put(MAGIC);
    w.put(static_cast<uint32_t>(key.size()));
    w.put(key.data(), key.size());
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
    w.put(checksum(w.bytes.data(), w.bytes.size()));

    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    static std::atomic<uint64_t> serial{0};
    fs::path temp = file;
    temp += "." + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(w.bytes.data(), static_cast<std::streamsize>(w.bytes.size())) ||
            !out.flush()) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

GlyphDrawer::Prepared GlyphSheetCache::prepare(const platform::VTextField& field,
                                               const std::vector<int>& charset, const std::vector<int>& drawn,
                                               const std::function<GlyphDrawer::Prepared()>& draw) {
    // Without pixels there is nothing worth keeping: the letters are boxes of their layout.
    if (!platform::NativeStage::rasterizes()) return draw();
    const std::string key = keyOf(field, charset, drawn);
    const fs::path file = fileOf(key);
    if (!file.empty())
        if (auto found = read(file, key)) {
            ++hitCount;
            return std::move(*found);
        }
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
