#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// A named key-value store of JSON values, kept in memory and written only on flush().
// A flush is atomic: temp file, fsync, rename over the file, fsync of the folder; the previous good
// file is kept as "<name>.json.bak". Opening never overwrites a file it could not read: it is moved
// aside as "<name>.json.corrupt-<n>" and the backup is tried; a damaged backup beside a good file
// is moved aside likewise ("<name>.json.bak.corrupt-<n>") before a flush could replace it. Only
// regular files of at most MAX_FILE_BYTES are read: anything else counts as unreadable. What an
// unfinished flush left (".tmp", ".bak.new") is removed.
class LocalStore {
  public:
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;

    enum class OpenStatus {
        Fresh,                // nothing stored yet
        Loaded,               // the file was read
        RecoveredFromBackup,  // the file was unreadable (kept aside); the backup was read
        Lost,                 // the file and its backup were unreadable (both kept aside); starting empty
    };
    struct OpenResult {
        std::unique_ptr<LocalStore> store;
        OpenStatus status = OpenStatus::Fresh;
        std::string message;  // what happened, for the trace; empty when Fresh or Loaded
    };
    struct FlushResult {
        bool ok = true;
        std::string error;
        explicit operator bool() const { return ok; }
    };
    // Test hook: called at each step of a flush; throwing there simulates a crash at that step.
    enum class FlushStep { TempWritten, Renamed };
    using FaultHook = std::function<void(FlushStep)>;

    // Opens "<folder>/<name>.json"; the folder defaults to the storage folder.
    static OpenResult open(const std::string& name);
    static OpenResult open(const std::string& name, const std::filesystem::path& folder);

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }

    bool has(const std::string& key) const { return _data.contains(key); }
    // The value of `key`, or null when absent.
    const nlohmann::json& get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    bool remove(const std::string& key);
    void clear();
    const nlohmann::json& data() const { return _data; }
    // What the backup held when the store was opened beside a good file (null otherwise), for a
    // reader that refuses a value of the file and looks for an older good one.
    const nlohmann::json& backup() const { return _backup; }
    void forgetBackup() { _backup = nullptr; }
    bool dirty() const { return _dirty; }

    FlushResult flush();

    // Writes a value a reader refused next to the store, with the unreadable copies, as
    // "<name>.json.rejected-<n>", so the next flush cannot lose it. Answers the file, or an empty
    // path when it could not be written.
    std::filesystem::path keepRefused(const nlohmann::json& value) const;

    static void setFaultHook(FaultHook hook);
    // Test hooks: every path the store syncs, in order; and a file system without hard links.
    static void setSyncObserver(std::function<void(const std::filesystem::path&)> observer);
    static void setHardLinks(bool available);

  private:
    LocalStore(std::string name, std::filesystem::path file, nlohmann::json data)
        : _name(std::move(name)), _file(std::move(file)), _data(std::move(data)) {}

    std::string _name;
    std::filesystem::path _file;
    nlohmann::json _data;
    nlohmann::json _backup;
    bool _dirty = false;
};

}  // namespace platform
