#pragma once
// What the fuzz targets share: a quiet trace and a scratch folder of their own.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"

namespace fuzzsupport {

// The trace would cost more than the parsing; a target keeps it for its findings only.
inline void quiet() {
    platform::Debug::setSink([](std::string_view, void*) {}, nullptr);
}

// A folder for this process, in memory when the machine has /dev/shm: every input is written out.
inline const std::filesystem::path& scratch() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code ec;
            auto base = std::filesystem::is_directory("/dev/shm", ec)
                            ? std::filesystem::path("/dev/shm")
                            : std::filesystem::temp_directory_path();
            path = base / ("tarvolo-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Empties the scratch folder and writes one file into it.
inline void writeOnly(const std::string& name, const uint8_t* data, size_t size) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(scratch(), ec))
        std::filesystem::remove(entry.path(), ec);
    std::ofstream(scratch() / name, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzsupport
