#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/IBuildSettings.h"

namespace app {

// The build settings file of the application folder ("build-settings.json"): a dotted key is
// looked up as a path of members, or as a flat key. A missing or faulty file gives empty values.
class FileBuildSettings : public IBuildSettings {
  public:
    static constexpr const char* FILE_NAME = "build-settings.json";

    FileBuildSettings();
    explicit FileBuildSettings(const std::filesystem::path& file);
    std::string value(const std::string& key) const override;

  private:
    nlohmann::json _data;
};

}  // namespace app
