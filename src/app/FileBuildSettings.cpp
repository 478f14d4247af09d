/*
 * Reads a JSON file once at construction and answers lookups from the parsed copy, turning every
 * failure into the empty text.
 */
#include "app/FileBuildSettings.h"

#include "platform/files/Files.h"

namespace app {

FileBuildSettings::FileBuildSettings()
    : FileBuildSettings(platform::Files::applicationDirectory() / FILE_NAME) {}

FileBuildSettings::FileBuildSettings(const std::filesystem::path& file) {
    if (auto text = platform::Files::readText(file)) {
        // With exceptions off, bad JSON gives a discarded value, which is no object, so _data
        // stays null.
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) _data = std::move(parsed);
    }
}

std::string FileBuildSettings::value(const std::string& key) const {
    auto text = [](const nlohmann::json& v) -> std::string {
        if (v.is_string()) return v.get<std::string>();
        // 12 becomes "12" and true becomes "true"; objects, arrays and null give "".
        if (v.is_number() || v.is_boolean()) return v.dump();
        return "";
    };
    if (!_data.is_object()) return "";
    // A flat key wins over the path, even when its value has no text form.
    if (auto flat = _data.find(key); flat != _data.end()) return text(*flat);
    const nlohmann::json* node = &_data;
    size_t start = 0;
    // "store.appId" steps into "store", then reads "appId" there.
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return "";
        auto it = node->find(part);
        if (it == node->end()) return "";
        node = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return text(*node);
}

}  // namespace app
