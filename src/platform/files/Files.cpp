/*
 * Finds the application, storage, documents and cache folders, prepares the storage folder for use
 * and reads whole files. A folder set by a caller wins; otherwise the place is worked out anew on
 * each call, from the environment or from where the executable lies. The choices sit in one
 * process-wide record that has no lock. prepareStorageDirectory() builds on storageDirectory() and
 * makeFolders(), and reports what it finds wrong as text.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>

#ifndef TARVOLO_DEFAULT_ASSET_DIR
#define TARVOLO_DEFAULT_ASSET_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace platform {

namespace {
// Folders set by the command line or a test; unset ones are found from the environment.
struct Folders {
    // Unset and empty differ: an unset cache is looked up in the environment, while an empty path
    // means there is no cache.
    std::optional<fs::path> application, storage, cache;
    uint64_t applicationRevision = 0;  // bumped whenever the application folder changes
};
Folders& chosen() {
    static Folders folders;
    return folders;
}

// An unset variable comes back as an empty string, so callers need one test for both unset and
// empty.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

fs::path Files::applicationDirectory() {
    if (const auto& app = chosen().application) return *app;
    // The asset folder sits next to the executable in the build; fall back to the configured one.
    std::error_code ec;
    // Without a readable /proc the call sets ec and the configured folder is used; a relative one,
    // such as the default "assets", then follows the working directory.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside;
    }
    return fs::path(TARVOLO_DEFAULT_ASSET_DIR);
}

fs::path Files::defaultStorageDirectory() {
    std::string xdg = env("XDG_DATA_HOME");
    // A relative value is passed over: "data" falls through to HOME, while "/data" gives
    // "/data/tarvolo".
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tarvolo";
    std::string home = env("HOME");
    if (!home.empty() && home != "/") return fs::path(home) / ".local" / "share" / "tarvolo";
    return fs::current_path() / "tarvolo-data";
}

fs::path Files::storageDirectory() {
    const auto& storage = chosen().storage;
    return storage ? *storage : defaultStorageDirectory();
}

fs::path Files::documentsDirectory() {
    if (const auto& storage = chosen().storage) return *storage / "documents";
    std::string xdg = env("XDG_DOCUMENTS_DIR");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return xdg;
    std::string home = env("HOME");
    if (!home.empty() && home != "/") return fs::path(home) / "Documents";
    return storageDirectory() / "documents";
}

fs::path Files::cacheDirectory() {
    if (const auto& cache = chosen().cache) return *cache;
    std::string xdg = env("XDG_CACHE_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tarvolo";
    std::string home = env("HOME");
    if (!home.empty() && home != "/") return fs::path(home) / ".cache" / "tarvolo";
    return {};
}

void Files::setCacheDirectory(const fs::path& dir) {
    // Empty is stored as it is, being the value that switches the cache off. Other paths are made
    // absolute now, so a later change of working directory does not move them.
    chosen().cache = dir.empty() ? dir : fs::absolute(dir);
}

void Files::setStorageDirectory(const fs::path& dir) {
    chosen().storage = fs::absolute(dir);
}
void Files::setApplicationDirectory(const fs::path& dir) {
    chosen().application = fs::absolute(dir);
    ++chosen().applicationRevision;
}

void Files::reset() {
    // Clearing the record would also set the revision back to 0, and a reader that remembered 1
    // could take a new folder for the old one. Carried over, 3 becomes 4.
    auto revision = chosen().applicationRevision;
    chosen() = {};
    chosen().applicationRevision = revision + 1;
}

uint64_t Files::applicationDirectoryRevision() {
    return chosen().applicationRevision;
}

// Walks up from the folder, putting each missing level in front. With /a present, /a/b/c gives
// /a/b, /a/b/c; without parents the walk stops after /a/b/c. If nothing is missing, *error is left
// untouched.
std::vector<fs::path> Files::makeFolders(const fs::path& folder, bool withParents, std::error_code* error) {
    std::error_code ec;
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
        missing.insert(missing.begin(), at);
        // The root is its own parent, so without this test the walk could go round for ever.
        if (at == at.parent_path() || !withParents) break;
    }
    if (missing.empty()) return {};
    if (withParents)
        fs::create_directories(folder, ec);
    else
        fs::create_directory(folder, ec);
    if (error) *error = ec;
    // On failure the list is empty even if some of the parents were made before the error.
    return ec ? std::vector<fs::path>{} : missing;
}

std::string Files::prepareStorageDirectory(bool makeParents) {
    fs::path dir = storageDirectory();
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        if (!makeParents && !fs::is_directory(dir.parent_path(), ec))
            return "its parent folder " + dir.parent_path().string() + " does not exist";
        // Each new folder is recorded in its parent on disk, or a crash could take it and the profile.
        for (const auto& made : makeFolders(dir, makeParents, &ec)) {
            // A folder's name is an entry in its parent, so the parent is what gets synced. If it
            // cannot be opened the sync is skipped and the start goes on.
            int fd = ::open(made.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        if (ec) return "it cannot be made: " + ec.message();
    }
    if (!fs::is_directory(dir, ec)) return "it is not a folder";
    fs::path probe = dir / (".tarvolo-write-test-" + std::to_string(::getpid()));
    // O_EXCL refuses a name that already exists, so the test cannot overwrite a file; the process
    // id keeps two running copies apart.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
    bool written = ::write(fd, "x", 1) == 1;
    // Kept now because close() and unlink() may change errno. A full disk can let the file be made
    // and fail only at this write.
    int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return std::string("nothing can be written in it: ") + std::strerror(writeError);
    return {};
}

std::optional<std::string> Files::readText(const fs::path& file, size_t maxBytes) {
    // Without blocking, and only a regular file: reading a FIFO or a device in its place would
    // hold the start for ever.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // fstat() looks at the file already open, so the type and size belong to what is read below
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (maxBytes && static_cast<uint64_t>(st.st_size) > maxBytes)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // The limit is checked again because the file may grow after fstat(), and some regular
        // files, as in /proc, report size 0. A file of exactly maxBytes still passes.
        if (n < 0 || (maxBytes && text.size() + static_cast<size_t>(n) > maxBytes)) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace platform
