#include "platform/storage/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/JsonInput.h"
#include "platform/files/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace platform {

namespace {
LocalStore::FaultHook& faultHook() {
    static LocalStore::FaultHook hook;
    return hook;
}

std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// nullopt when the file is missing; a discarded value when it cannot be read or is no JSON object.
std::optional<json> readStore(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    auto text = Files::readText(file);
    if (!text) return json(json::value_t::discarded);
    json parsed = JsonInput::parse(*text);
    if (parsed.is_discarded() || !parsed.is_object()) return json(json::value_t::discarded);
    return parsed;
}

fs::path keepAside(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(aside, ec)) {
            fs::rename(file, aside, ec);
            return aside;
        }
    }
}

bool fsyncPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

void LocalStore::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

LocalStore::OpenResult LocalStore::open(const std::string& name) {
    return open(name, Files::storageDirectory());
}

LocalStore::OpenResult LocalStore::open(const std::string& name, const fs::path& folder) {
    fs::path file = folder / (name + ".json");
    fs::path backup = file;
    backup += ".bak";
    fs::path temp = file;
    temp += ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);  // left by a flush that never finished; the real file is intact

    OpenResult result;
    auto main = readStore(file);
    if (main && !main->is_discarded()) {
        result.store.reset(new LocalStore(name, file, std::move(*main)));
        result.status = OpenStatus::Loaded;
        return result;
    }
    std::string what;
    if (main) what = "store \"" + name + "\" unreadable, kept as " + keepAside(file).filename().string();

    auto bak = readStore(backup);
    if (bak && !bak->is_discarded()) {
        result.store.reset(new LocalStore(name, file, std::move(*bak)));
        result.store->_dirty = true;
        result.status = OpenStatus::RecoveredFromBackup;
        result.message = (what.empty() ? "store \"" + name + "\" missing" : what) + "; read from its backup";
        return result;
    }
    if (bak)
        what += (what.empty() ? "" : "; ") + std::string("backup unreadable, kept as ") +
                keepAside(backup).filename().string();

    result.store.reset(new LocalStore(name, file, json::object()));
    result.status = what.empty() ? OpenStatus::Fresh : OpenStatus::Lost;
    result.message = what.empty() ? "" : what + "; starting empty";
    return result;
}

const json& LocalStore::get(const std::string& key) const {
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
    _dirty = _dirty || had;
    return had;
}

void LocalStore::clear() {
    _data = json::object();
    _dirty = true;
}

LocalStore::FlushResult LocalStore::flush() {
    fs::path folder = _file.parent_path();
    fs::path temp = _file;
    temp += ".tmp";
    fs::path backup = _file;
    backup += ".bak";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {false, "cannot create " + folder.string() + ": " + ec.message()};

    std::string text = _data.dump();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, errnoText("cannot write " + temp.string())};
    size_t done = 0;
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
            fs::remove(newBackup, ec);
            if (::link(_file.c_str(), newBackup.c_str()) != 0) fs::copy_file(_file, newBackup, ec);
            fs::rename(newBackup, backup, ec);
        }
        if (::rename(temp.c_str(), _file.c_str()) != 0) {
            FlushResult r{false, errnoText("cannot replace " + _file.string())};
            fs::remove(temp, ec);
            return r;
        }
        if (faultHook()) faultHook()(FlushStep::Renamed);
    } catch (const std::exception& e) {
        return {false, std::string("flush interrupted: ") + e.what()};
    }
    if (!fsyncPath(folder, O_RDONLY | O_DIRECTORY))
        return {false, errnoText("cannot sync " + folder.string())};
    _dirty = false;
    return {};
}

}  // namespace platform
