#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// The three folders the game knows: the application folder (read-only assets), the storage folder
// (profile and settings) and the documents folder (screenshots, shared images).
class Files {
  public:
    static std::filesystem::path applicationDirectory();
    static std::filesystem::path storageDirectory();
    static std::filesystem::path documentsDirectory();
    // What the game keeps only to be faster next time, safe to delete: $XDG_CACHE_HOME/tarvolo,
    // else $HOME/.cache/tarvolo; empty (no cache) when neither is known.
    static std::filesystem::path cacheDirectory();
    // Another cache folder; empty switches the cache off.
    static void setCacheDirectory(const std::filesystem::path& dir);

    // --data-dir; also moves the documents folder inside it so tests never touch the home folder.
    static void setStorageDirectory(const std::filesystem::path& dir);
    static void setApplicationDirectory(const std::filesystem::path& dir);
    // Back to the defaults (tests).
    static void reset();
    // Goes up whenever the application folder is set or reset: what was read from the previous
    // one (fonts, art, build settings) is to be read again.
    static uint64_t applicationDirectoryRevision();

    // The storage folder from the environment alone: $XDG_DATA_HOME/tarvolo, else
    // $HOME/.local/share/tarvolo, else ./tarvolo-data. Empty variables count as unset.
    static std::filesystem::path defaultStorageDirectory();

    // The bytes of a regular file, read whole; none for anything else (a missing or unreadable file,
    // a folder, a FIFO, a device) and for a file larger than `maxBytes` (0: no limit).
    static std::optional<std::string> readText(const std::filesystem::path& file, size_t maxBytes = 0);

    // Makes `folder` and, with `withParents`, its missing parents. The answer is the folders made,
    // outermost first, so that a caller can sync each one's parent; *error is set on failure.
    static std::vector<std::filesystem::path> makeFolders(const std::filesystem::path& folder,
                                                          bool withParents, std::error_code* error);

    // Makes sure the storage folder can keep the profile: a missing folder is made when its parent
    // exists (with `makeParents`, its missing parents too), then a file is written in it and removed.
    // Empty when the folder is usable, else what is wrong, for the user.
    static std::string prepareStorageDirectory(bool makeParents);
};

}  // namespace platform
