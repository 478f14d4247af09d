#pragma once
#include <map>
#include <optional>
#include <string>

namespace controller {

// Build settings by name (keys, ids, links). The values never go to a release trace.
class ISettings {
  public:
    virtual ~ISettings() = default;
    virtual std::optional<std::string> get(const std::string& key) const = 0;
};

// Settings from a plain map: tests, and the desktop build before real settings are bound.
class MapSettings : public ISettings {
  public:
    MapSettings() = default;
    explicit MapSettings(std::map<std::string, std::string> values) : _values(std::move(values)) {}
    std::optional<std::string> get(const std::string& key) const override {
        auto it = _values.find(key);
        if (it == _values.end()) return std::nullopt;
        return it->second;
    }
    void set(const std::string& key, std::string value) { _values[key] = std::move(value); }

  private:
    std::map<std::string, std::string> _values;
};

// The names the platform-service managers look up.
namespace settings {
inline constexpr const char* ANALYTICS_IOS_KEY = "analytics.ios_api_key";  // 20 upper-case letters and digits
inline constexpr const char* ANALYTICS_ANDROID_KEY = "analytics.android_api_key";  // same form
inline constexpr const char* DEVICE_ID_SALT = "analytics.device_id_salt";
inline constexpr const char* CONVERSION_ID = "admob.conversion_id";        // 10 digits
inline constexpr const char* CONVERSION_LABEL = "admob.conversion_label";  // 19 of [A-Za-z0-9_-]
inline constexpr const char* IOS_APP_ID = "store.ios_app_id";
inline constexpr const char* ANDROID_APP_ID = "store.android_app_id";  // the package id
// Store links; "{id}" stands for the application id.
inline constexpr const char* IOS_APP_PAGE_URL = "store.ios_app_page_url";  // iOS 7
inline constexpr const char* IOS_REVIEW_URL = "store.ios_review_url";
inline constexpr const char* ANDROID_DETAILS_URL = "store.android_details_url";
inline constexpr const char* GAME_PAGE_URL = "share.game_page_url";
inline constexpr const char* ANDROID_DOWNLOAD_URL = "share.android_download_url";
}  // namespace settings

}  // namespace controller
