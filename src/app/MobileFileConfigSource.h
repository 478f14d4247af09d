#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "kw/config/IConfigSource.h"

namespace app {

// The configuration source over "mobile.config" in the application folder: one JSON object whose
// values are all read as text first (3 and "3" read the same).
class MobileFileConfigSource : public kw::IConfigSource {
  public:
    static constexpr const char* FILE_PATH = "mobile.config";

    // Reads the file from the application folder. A file that cannot be read or is no JSON
    // object throws kw::ConfigError.
    MobileFileConfigSource();
    // Over the given text (tests, tools).
    static MobileFileConfigSource fromText(const std::string& text);

    bool getBoolean(const std::string& name, bool mandatory = true) const override;
    uint32_t getUnsigned(const std::string& name) const override;
    std::optional<std::string> getString(const std::string& name, bool mandatory = true) const override;
    std::vector<std::string> getFacebookIds(const std::string& name) const override;
    nlohmann::json getJsonObject(const std::string& name) const override;
    std::vector<std::string> getAllKeys() const override;

  private:
    struct FromText {};
    MobileFileConfigSource(FromText, const std::string& text);
    void parse(const std::string& text);
    nlohmann::json _object;
};

}  // namespace app
