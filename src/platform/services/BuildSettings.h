#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The build's keys, ids, salts and store links, read from "build-settings.json" in the application
// folder. Several values are secrets: nothing here writes a value to the trace, and callers must not either.
class BuildSettings {
  public:
    struct AdvertKeys {
        std::string applicationId;  // 24 hexadecimal digits
        std::string signature;      // 40 hexadecimal digits
    };

    // Loaded on first use; a missing or unreadable file gives empty settings and a trace line.
    static const BuildSettings& instance();
    // Next instance() reads the file again (tests).
    static void reset();
    // nullopt, with *error naming the fault (never a value), when the text is no JSON object.
    static std::optional<BuildSettings> parse(const std::string& text, std::string* error = nullptr);
    static std::optional<BuildSettings> load(const std::filesystem::path& file, std::string* error = nullptr);

    const std::string& advertConversionId() const { return _conversionId; }
    const std::string& advertConversionLabel() const { return _conversionLabel; }
    // `os` is "ios" or "android"; empty keys for any other system.
    AdvertKeys advertKeys(const std::string& os) const;
    std::string analyticsApiKey(const std::string& os) const;
    const std::string& deviceIdSalt() const { return _deviceIdSalt; }

    const std::string& iosAppStoreId() const { return _iosAppId; }
    const std::string& androidApplicationId() const { return _androidAppId; }
    // Store pages with the ids filled in.
    std::string iosAppPageLink() const;
    std::string iosReviewPageLink() const;
    std::string androidStoreLink() const;
    // The same links with "{id}" still in them, for callers that fill in an id of their own.
    const std::string& iosAppPagePattern() const { return _iosAppPage; }
    const std::string& iosReviewPagePattern() const { return _iosReviewPage; }
    const std::string& androidStorePattern() const { return _androidDetails; }
    const std::string& gamePageLink() const { return _gamePage; }
    const std::string& androidDownloadLink() const { return _androidDownload; }

    const std::string& rendezvousAddress() const { return _rendezvousAddress; }
    const std::string& rendezvousDeveloperKey() const { return _rendezvousKey; }

    // The web build: the only hosts its gateway, error-log and canvas addresses may name, and the one
    // domain whose page scripts may call the game.
    const std::vector<std::string>& webAllowedHosts() const { return _webAllowedHosts; }
    const std::string& webPageDomain() const { return _webPageDomain; }

    // Keys that are missing or not of their form (names only).
    std::vector<std::string> problems() const;
    // Every secret value, so tests can check that none reaches a trace.
    std::vector<std::string> secrets() const;

  private:
    BuildSettings() = default;
    static std::string text(const nlohmann::json& root, const char* path);

    std::string _conversionId, _conversionLabel;
    AdvertKeys _androidAdverts, _iosAdverts;
    std::string _iosAnalyticsKey, _androidAnalyticsKey;
    std::string _deviceIdSalt;
    std::string _iosAppId, _androidAppId, _iosAppPage, _iosReviewPage, _androidDetails;
    std::string _gamePage, _androidDownload;
    std::string _rendezvousAddress, _rendezvousKey;
    std::vector<std::string> _webAllowedHosts;
    std::string _webPageDomain;
};

}  // namespace platform
