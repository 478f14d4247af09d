/*
 * Keeps a JSON object in memory and moves it to and from one file so that a crash in the middle of
 * a write loses no finished version. open() reads the file, failing that its backup, failing that
 * starts empty, and hands back a store in each case. Changes touch memory alone and mark it dirty
 * until flush() writes a temp file, turns the current file into the backup and renames the temp
 * file into place. The test hooks are one static object shared by the stores of the process.
 */
#include "platform/storage/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/JsonInput.h"
#include "platform/files/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace platform {

namespace {
// One set for the whole process: a hook acts on the flushes of every store until it is replaced,
// and an empty function turns it off.
struct Hooks {
    LocalStore::FaultHook fault;
    std::function<void(const fs::path&)> synced;
    bool hardLinks = true;
};
Hooks& hooks() {
    static Hooks h;
    return h;
}
LocalStore::FaultHook& faultHook() {
    return hooks().fault;
}

// Reads errno at the moment of the call, so a caller that also cleans up builds its text before
// close or remove can change errno.
std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// nullopt when the file is missing; a discarded value when it cannot be read or is no JSON object.
std::optional<json> readStore(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    auto text = Files::readText(file, LocalStore::MAX_FILE_BYTES);
    if (!text) return json(json::value_t::discarded);
    json parsed = JsonInput::parse(*text);
    // Valid JSON such as [1] or 5 is refused too, because the store's lookups by key need an
    // object.
    if (parsed.is_discarded() || !parsed.is_object()) return json(json::value_t::discarded);
    return parsed;
}

bool fsyncPath(const fs::path& path, int flags) {
    // The observer is told before the open, so it also hears of a sync that then fails.
    if (hooks().synced) hooks().synced(path);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A rename or a new file is an entry of its folder: without this sync a crash can undo it even
// when the file's own bytes are on disk.
bool fsyncFolder(const fs::path& folder) {
    return fsyncPath(folder, O_RDONLY | O_DIRECTORY);
}

// Renamed in its folder, and the folder synced, so the file is not taken for good after a crash.
fs::path keepAside(const fs::path& file) {
    // Takes the first free number: with ".corrupt-1" already there, the file becomes ".corrupt-2"
    // and the older copy stays.
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(aside, ec)) {
            fs::rename(file, aside, ec);
            fsyncFolder(file.parent_path());
            return aside;
        }
    }
}

// Like create_directories, but each folder it makes is recorded in its parent on disk.
std::error_code makeFolder(const fs::path& folder) {
    std::error_code ec;
    // Making b and c in /a/b/c syncs /a for the entry of b and /a/b for the entry of c.
    for (const auto& made : Files::makeFolders(folder, true, &ec)) fsyncFolder(made.parent_path());
    return ec;
}
}  // namespace

void LocalStore::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

void LocalStore::setSyncObserver(std::function<void(const fs::path&)> observer) {
    hooks().synced = std::move(observer);
}

void LocalStore::setHardLinks(bool available) {
    hooks().hardLinks = available;
}

LocalStore::OpenResult LocalStore::open(const std::string& name) {
    return open(name, Files::storageDirectory());
}

LocalStore::OpenResult LocalStore::open(const std::string& name, const fs::path& folder) {
    fs::path file = folder / (name + ".json");
    fs::path backup = file;
    // += appends to the whole name, so "x" gives x.json, x.json.bak, x.json.tmp and
    // x.json.bak.new, all in one folder as the renames need.
    backup += ".bak";
    fs::path temp = file;
    temp += ".tmp";
    fs::path newBackup = backup;
    newBackup += ".new";
    std::error_code ec;
    // Left by a flush that never finished; the real file and its backup are intact.
    fs::remove(temp, ec);
    fs::remove(newBackup, ec);

    OpenResult result;
    // Three answers are told apart from here on: no value is a missing file, a discarded value a
    // damaged one, anything else a usable object.
    auto main = readStore(file);
    if (main && !main->is_discarded()) {
        result.store.reset(new LocalStore(name, file, std::move(*main)));
        result.status = OpenStatus::Loaded;
        // The next flush makes the file the backup: a damaged one is kept before that.
        auto bak = readStore(backup);
        if (bak && bak->is_discarded())
            result.message = "the backup of store \"" + name + "\" is unreadable, kept as " +
                             keepAside(backup).filename().string();
        else if (bak)
            result.store->_backup = std::move(*bak);
        return result;
    }
    // Stays empty when the file is merely missing; the message and the status below depend on
    // that.
    std::string what;
    if (main) what = "store \"" + name + "\" unreadable, kept as " + keepAside(file).filename().string();

    auto bak = readStore(backup);
    if (bak && !bak->is_discarded()) {
        result.store.reset(new LocalStore(name, file, std::move(*bak)));
        // Memory now holds what the main file does not, so the store counts as changed until a
        // flush writes the file again.
        result.store->_dirty = true;
        result.status = OpenStatus::RecoveredFromBackup;
        result.message = (what.empty() ? "store \"" + name + "\" missing" : what) + "; read from its backup";
        return result;
    }
    if (bak)
        what += (what.empty() ? "" : "; ") + std::string("backup unreadable, kept as ") +
                keepAside(backup).filename().string();

    result.store.reset(new LocalStore(name, file, json::object()));
    // Fresh needs both files to be missing; a missing file with a damaged backup is already Lost.
    result.status = what.empty() ? OpenStatus::Fresh : OpenStatus::Lost;
    result.message = what.empty() ? "" : what + "; starting empty";
    return result;
}

const json& LocalStore::get(const std::string& key) const {
    // One shared null serves all absent keys, so a stored null looks the same here; has() tells
    // them apart.
    static const json null;
    auto it = _data.find(key);
    return it == _data.end() ? null : *it;
}

void LocalStore::set(const std::string& key, json value) {
    _data[key] = std::move(value);
    _dirty = true;
}

bool LocalStore::remove(const std::string& key) {
    bool had = _data.erase(key) > 0;
    // The or keeps an earlier unsaved change pending when this key was not there.
    _dirty = _dirty || had;
    return had;
}

void LocalStore::clear() {
    // An empty object, not a default json: that would be null, on which erase throws.
    _data = json::object();
    _dirty = true;
}

// Writes whether or not the store is dirty. Each failure returns before the flag is cleared, so
// the change still counts as unsaved and a later flush can try again.
LocalStore::FlushResult LocalStore::flush() {
    fs::path folder = _file.parent_path();
    fs::path temp = _file;
    temp += ".tmp";
    fs::path backup = _file;
    backup += ".bak";
    std::error_code ec = makeFolder(folder);
    if (ec) return {false, "cannot create " + folder.string() + ": " + ec.message()};

    // A text that is not valid UTF-8 is written with replacement characters rather than not at all.
    std::string text = _data.dump(-1, ' ', false, json::error_handler_t::replace);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, errnoText("cannot write " + temp.string())};
    size_t done = 0;
    // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round starts at
    // byte 4096.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            FlushResult r{false, errnoText("cannot write " + temp.string())};
            ::close(fd);
            fs::remove(temp, ec);
            return r;
        }
        done += static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename below, or a crash could leave the real name on
    // an empty or partial file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        FlushResult r{false, errnoText("cannot sync " + temp.string())};
        fs::remove(temp, ec);
        return r;
    }
    try {
        if (faultHook()) faultHook()(FlushStep::TempWritten);
        // The current file becomes the backup without ever leaving the store without its file.
        if (fs::exists(_file, ec)) {
            fs::path newBackup = backup;
            newBackup += ".new";
            // link fails when its target exists, so a leftover is removed first. The old backup
            // keeps its name until the new one is complete.
            fs::remove(newBackup, ec);
            // The link gives the current content a second name; the later rename over the file
            // replaces only the first, and the old content lives on as the backup.
            bool linked = hooks().hardLinks && ::link(_file.c_str(), newBackup.c_str()) == 0;
            // Without a hard link the backup is a copy: on disk before it takes the backup's name.
            if (linked || (fs::copy_file(_file, newBackup, ec) && fsyncPath(newBackup, O_RDONLY)))
                fs::rename(newBackup, backup, ec);
        }
        if (::rename(temp.c_str(), _file.c_str()) != 0) {
            FlushResult r{false, errnoText("cannot replace " + _file.string())};
            fs::remove(temp, ec);
            return r;
        }
        if (faultHook()) faultHook()(FlushStep::Renamed);
    } catch (const std::exception& e) {
        // The files stay just as the throwing step left them, as after a crash, for the next
        // open() to deal with.
        return {false, std::string("flush interrupted: ") + e.what()};
    }
    if (!fsyncFolder(folder)) return {false, errnoText("cannot sync " + folder.string())};
    _dirty = false;
    return {};
}

fs::path LocalStore::keepRefused(const json& value) const {
    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    std::string text = value.dump(2, ' ', false, json::error_handler_t::replace);
    // Numbers 1 to 9999 are tried; with all taken the answer is the empty path.
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = _file;
        aside += ".rejected-" + std::to_string(n);
        // O_EXCL: an earlier copy is never overwritten.
        int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name moves on to the next number; another error, such as a read-only
            // folder, would repeat for each.
            if (errno == EEXIST) continue;
            return {};
        }
        size_t done = 0;
        bool ok = true;
        while (ok && done < text.size()) {
            ssize_t w = ::write(fd, text.data() + done, text.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0)
                ok = false;
            else
                done += static_cast<size_t>(w);
        }
        // The call stands before "&& ok" so that sync and close both run after a failed write and
        // the descriptor is released.
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            fs::remove(aside, ec);
            return {};
        }
        fsyncPath(_file.parent_path(), O_RDONLY | O_DIRECTORY);
        return aside;
    }
    return {};
}

}  // namespace platform
