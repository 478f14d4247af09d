/*
 * Keeps byte payloads on disk between runs, one file for each key, under a name made from a hash
 * of the running build and a hash of the key. A caller takes a kind's folder, names the file with
 * fileOf, and tries read; when that gives nothing it makes the payload again and hands it to
 * write. Write lays out magic, key size, key, payload and checksum, and read checks these before
 * it strips them, so the two must change together. The build's hash in the names is also how tidy
 * tells current entries from old ones.
 */
#include "view/DiskCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

#include "platform/files/Files.h"

namespace view {

namespace fs = std::filesystem;

namespace {
// The last argument is the running hash, so a caller may pass an earlier result to go on hashing
// where it stopped.
uint64_t fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Name, size and modification time stand for the content, which is not read. A file whose size
// can't be read still gets a stamp, its name followed by ":-".
std::string fileStamp(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return file.filename().string() + ":-";
    auto time = fs::last_write_time(file, ec).time_since_epoch().count();
    return file.filename().string() + ":" + std::to_string(size) + ":" + std::to_string(time);
}
}  // namespace

fs::path DiskCache::folder(const std::string& kind) {
    fs::path cache = platform::Files::cacheDirectory();
    if (cache.empty()) return cache;
    static std::mutex lock;
    static std::set<fs::path> tidied;
    {
        // The lock is held through the tidying, so a second thread asking for a folder waits until
        // the old files are gone. The insert succeeds once for each cache folder, so later calls
        // skip the work.
        std::lock_guard<std::mutex> hold(lock);
        if (tidied.insert(cache).second) tidy(cache, kinds(), stampPrefix(buildStamp()), CAP_BYTES);
    }
    return cache / kind;
}

const std::vector<std::string>& DiskCache::kinds() {
    static const std::vector<std::string> all{"art", "glyphs"};
    return all;
}

std::string DiskCache::stampPrefix(const std::string& stamp) {
    char name[24];
    // Sixteen hexadecimal digits, zero-padded, and a dash: 17 characters and the terminator fit
    // the buffer. The fixed width keeps one build's prefix from being the start of another's.
    std::snprintf(name, sizeof name, "%016llx-",
                  static_cast<unsigned long long>(fnv(stamp.data(), stamp.size())));
    return name;
}

// Works in two passes: the first deletes by name and age and gathers what is left from all kinds,
// the second deletes by age until the sum fits. The cap is therefore shared by the kinds, not
// given to each.
void DiskCache::tidy(const fs::path& root, const std::vector<std::string>& kinds, const std::string& prefix,
                     uintmax_t cap) {
    std::vector<std::tuple<fs::file_time_type, uintmax_t, fs::path>> kept;
    uintmax_t total = 0;
    std::error_code ec;
    for (const auto& kind : kinds) {
        for (auto it = fs::directory_iterator(root / kind, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            std::error_code fec;
            if (!it->is_regular_file(fec)) continue;
            const fs::path& file = it->path();
            const auto time = it->last_write_time(fec);
            // A half-written entry an hour old belongs to a run that ended before renaming it.
            const bool abandoned = file.extension() == ".part" &&
                                   time < fs::file_time_type::clock::now() - std::chrono::hours(1);
            if (file.filename().string().rfind(prefix, 0) != 0 || abandoned) {
                fs::remove(file, fec);
                continue;
            }
            const uintmax_t size = it->file_size(fec);
            // A file whose size can't be read is neither counted nor a candidate for removal.
            if (fec) continue;
            kept.emplace_back(time, size, file);
            total += size;
        }
        // A kind whose folder doesn't exist yet leaves an error here; it must not carry over to
        // the next kind.
        ec.clear();
    }
    if (total <= cap) return;
    // The time comes first in the tuple, so the oldest entries lead. With a cap of 256 MB and
    // three entries of 100 MB, the oldest goes, 200 MB remain and the loop stops.
    std::sort(kept.begin(), kept.end());
    for (const auto& [time, size, file] : kept) {
        if (total <= cap) break;
        // Only a removal that succeeded lowers the total; after a failed one the loop goes on to
        // the next oldest file.
        if (fs::remove(file, ec)) total -= size;
    }
}

// Computed on the first call and kept for the run, so all names made in one run agree even if a
// font file changes meanwhile.
const std::string& DiskCache::buildStamp() {
    static const std::string stamp = [] {
        std::error_code ec;
        // The link leads to the running executable, so its size and time change with a rebuild.
        std::string s = fileStamp(fs::read_symlink("/proc/self/exe", ec));
        fs::path fonts = platform::Files::applicationDirectory() / "fonts";
        std::vector<fs::path> files;
        for (auto it = fs::directory_iterator(fonts, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            files.push_back(it->path());
        // A directory is listed in no fixed order; unsorted, the same fonts could give another
        // stamp and the whole cache would be dropped.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) s += "|" + fileStamp(f);
        return s;
    }();
    return stamp;
}

// The name holds only a hash of the key, so two keys may share a file; read settles that by
// comparing the stored key.
fs::path DiskCache::fileOf(const fs::path& dir, const std::string& key, const char* extension) {
    if (dir.empty()) return {};
    static const std::string prefix = stampPrefix(buildStamp());
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv(key.data(), key.size())));
    return dir / (prefix + name + extension);
}

uint64_t DiskCache::checksum(const char* p, size_t n) {
    // The length is part of the seed, so inputs of different lengths start from different states.
    uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copied rather than read through a cast pointer, since the bytes need not be aligned for
        // a 64-bit word. For 19 bytes the loop takes two words and the last three bytes go one by
        // one below.
        std::memcpy(&w, p + i, sizeof w);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    for (; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
    return h;
}

std::optional<std::string> DiskCache::read(const fs::path& file, uint32_t magic, const std::string& key) {
    // Only a regular file: a FIFO under an entry's name would hang the start.
    auto read = platform::Files::readText(file);
    if (!read) return std::nullopt;
    std::string bytes = std::move(*read);
    // Every mismatch ends here. The removal's own error is ignored, as the caller gets nothing
    // either way.
    auto refuse = [&]() -> std::optional<std::string> {
        std::error_code ec;
        fs::remove(file, ec);
        return std::nullopt;
    };
    constexpr size_t HEAD = 2 * sizeof(uint32_t), TAIL = sizeof(uint64_t);
    // Without this the subtractions below would wrap around for a file shorter than 16 bytes.
    if (bytes.size() < HEAD + TAIL) return refuse();
    const size_t body = bytes.size() - TAIL;
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != checksum(bytes.data(), body)) return refuse();
    uint32_t m = 0, keySize = 0;
    std::memcpy(&m, bytes.data(), sizeof m);
    std::memcpy(&keySize, bytes.data() + sizeof m, sizeof keySize);
    // The stored key size is checked against the bytes present before it is used as a length.
    if (m != magic || keySize != key.size() || body - HEAD < keySize) return refuse();
    if (bytes.compare(HEAD, keySize, key) != 0) return refuse();
    bytes.resize(body);
    // With a key of 5 bytes and a payload of 100 the file has 121: the resize leaves 113, and
    // dropping the first 13 leaves the payload.
    bytes.erase(0, HEAD + keySize);
    return bytes;
}

bool DiskCache::write(const fs::path& file, uint32_t magic, const std::string& key,
                      const std::string& payload) {
    std::string bytes;
    bytes.reserve(2 * sizeof(uint32_t) + key.size() + payload.size() + sizeof(uint64_t));
    const auto keySize = static_cast<uint32_t>(key.size());
    // The numbers are written in the machine's own byte order, and read copies them back the same
    // way.
    bytes.append(reinterpret_cast<const char*>(&magic), sizeof magic);
    bytes.append(reinterpret_cast<const char*>(&keySize), sizeof keySize);
    bytes += key;
    bytes += payload;
    const uint64_t sum = checksum(bytes.data(), bytes.size());
    bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);

    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    static std::atomic<uint64_t> serial{0};
    fs::path temp = file;
    // The process id separates processes and the serial separates threads and repeated writes, so
    // no two writers share a temporary file. The name still starts with the build's prefix, so
    // tidy spares it while it is fresh.
    temp += "." + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            fs::remove(temp, ec);
            return false;
        }
    }
    // Done after the block above has closed the stream. The temporary file lies in the same
    // folder, so the rename stays within one file system and replaces an older entry in one step.
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace view
