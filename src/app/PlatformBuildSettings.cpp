/*
 * Answers a setting by comparing its name with the known ones and reads the shared build settings
 * on each call, so nothing is cached here.
 */
#include "app/PlatformBuildSettings.h"

#include "platform/services/BuildSettings.h"

namespace app {

std::string PlatformBuildSettings::value(const std::string& key) const {
    const auto& s = platform::BuildSettings::instance();
    if (key == ADVERT_CONVERSION_ID) return s.advertConversionId();
    if (key == ADVERT_CONVERSION_LABEL) return s.advertConversionLabel();
    if (key == ADVERT_ANDROID_APP_ID) return s.advertKeys("android").applicationId;
    if (key == ADVERT_ANDROID_SIGNATURE) return s.advertKeys("android").signature;
    if (key == ADVERT_IOS_APP_ID) return s.advertKeys("ios").applicationId;
    if (key == ADVERT_IOS_SIGNATURE) return s.advertKeys("ios").signature;
    if (key == STORE_APP_ID) return s.iosAppStoreId();
    // A name outside the list gives an empty string, not an error.
    return "";
}

}  // namespace app
