#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "kw/config/BaseConfig.h"

namespace app {

// The game's configuration, read once at start from "mobile.config".
class MobileConfig : public kw::BaseConfig {
  public:
    // Builds and installs a new configuration read from the file; throws kw::ConfigError (or the
    // reader's error) when the file is faulty, leaving no instance installed.
    static MobileConfig& initInstance();
    // The same over a given source (tests).
    static MobileConfig& initInstance(const kw::IConfigSource& source);
    // Builds one when none is installed.
    static MobileConfig& instance();
    static bool exists();
    static void resetForTests();
    // The developer tools on in every configuration read from now on (a launch option).
    static void forceDeveloperTools(bool on);

    // Reads "mobile.config" through its own file source; a second call throws "init() already called".
    void updateConfig();

    const std::string& appId() const { return _appId; }
    int32_t version() const { return _version; }
    const std::string& revision() const { return _revision; }
    bool showErrorsPanel() const { return _showErrorsPanel; }
    bool showAdminPanel() const { return _showAdminPanel; }
    bool multiplayer() const { return _multiplayer; }
    std::string viralityImagesUrl() const { return ""; }
    std::optional<std::string> logUrl() const { return std::nullopt; }
    const std::string& localesUrl() const { return _localesUrl; }
    // Every key of the file mapped to its text.
    nlohmann::json jsonConfig() const;

    // The whole-number reading of a text: a fraction is dropped, a text that is no number gives 0.
  protected:
    void readConfig(const kw::IConfigSource& source) override;

  private:
    MobileConfig() = default;
    // A whole number from 0 to 2^31 - 1, else ConfigError.
    int32_t readVersion(const std::string& text) const;
    std::unique_ptr<kw::IConfigSource> _ownSource;
    const kw::IConfigSource* _source = nullptr;
    std::string _appId;
    int32_t _version = 0;
    std::string _revision;
    bool _showErrorsPanel = false, _showAdminPanel = false, _multiplayer = false;
    std::string _localesUrl;
};

}  // namespace app
