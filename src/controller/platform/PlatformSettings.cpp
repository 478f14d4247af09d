/*
 * Answers a setting name by picking the matching getter of the build-settings singleton. An
 * unknown name and an empty value both come back as nullopt, so callers test for a missing setting
 * in one way. Nothing is cached between calls.
 */
#include "controller/platform/PlatformSettings.h"

#include "platform/services/BuildSettings.h"

namespace controller {

// A name added to the settings namespace needs a branch here too; without one it gives nullopt.
std::optional<std::string> PlatformSettings::get(const std::string& key) const {
    const auto& s = platform::BuildSettings::instance();
    std::string v;
    if (key == settings::ANALYTICS_IOS_KEY)
        v = s.analyticsApiKey("ios");
    else if (key == settings::ANALYTICS_ANDROID_KEY)
        v = s.analyticsApiKey("android");
    else if (key == settings::DEVICE_ID_SALT)
        v = s.deviceIdSalt();
    else if (key == settings::CONVERSION_ID)
        v = s.advertConversionId();
    else if (key == settings::CONVERSION_LABEL)
        v = s.advertConversionLabel();
    else if (key == settings::IOS_APP_ID)
        v = s.iosAppStoreId();
    else if (key == settings::ANDROID_APP_ID)
        v = s.androidApplicationId();
    // The managers fill "{id}" themselves; the file's links carry the same placeholder.
    else if (key == settings::IOS_APP_PAGE_URL)
        v = s.iosAppPagePattern();
    else if (key == settings::IOS_REVIEW_URL)
        v = s.iosReviewPagePattern();
    else if (key == settings::ANDROID_DETAILS_URL)
        v = s.androidStorePattern();
    else if (key == settings::GAME_PAGE_URL)
        v = s.gamePageLink();
    else if (key == settings::ANDROID_DOWNLOAD_URL)
        v = s.androidDownloadLink();
    else
        return std::nullopt;
    // A value handed out is therefore at least one character long.
    if (v.empty()) return std::nullopt;
    return v;
}

}  // namespace controller
