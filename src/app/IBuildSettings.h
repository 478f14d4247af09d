#pragma once
#include <string>

namespace app {

// Values fixed when the game is built (advert, analytics and store keys). They are never traced.
class IBuildSettings {
  public:
    static constexpr const char* ADVERT_CONVERSION_ID = "advert.conversionId";
    static constexpr const char* ADVERT_CONVERSION_LABEL = "advert.conversionLabel";
    static constexpr const char* ADVERT_ANDROID_APP_ID = "advert.android.appId";
    static constexpr const char* ADVERT_ANDROID_SIGNATURE = "advert.android.signature";
    static constexpr const char* ADVERT_IOS_APP_ID = "advert.ios.appId";
    static constexpr const char* ADVERT_IOS_SIGNATURE = "advert.ios.signature";
    static constexpr const char* STORE_APP_ID = "store.appId";

    virtual ~IBuildSettings() = default;
    // The empty text when the build has no such setting.
    virtual std::string value(const std::string& key) const = 0;
};

}  // namespace app
