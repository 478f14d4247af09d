#pragma once
#include <filesystem>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

class BitmapData;

// Share sheets: on iOS the activity sheet and the compose sheets of social services
// ("com.apple.social.facebook", "com.apple.social.twitter"); on Android a text or an image file.
// Events: "shareCompleted" and "postCompleted" (std::string: the activity or service).
// Every share answers false when no sheet opened.
class IShareSheets : public EventDispatcher {
  public:
    static constexpr const char* SHARE_COMPLETED = "shareCompleted";
    static constexpr const char* POST_COMPLETED = "postCompleted";

    virtual bool activitySheetSupported() const = 0;
    virtual bool shareActivity(const std::string& message, const std::string& link,
                               const BitmapData* image) = 0;
    virtual bool composeSupported(const std::string& service) const = 0;
    virtual bool compose(const std::string& service, const std::string& message, const BitmapData* image,
                         const std::string& link) = 0;
    virtual bool shareText(const std::string& title, const std::string& text) = 0;
    virtual bool shareImageFile(const std::string& title, const std::string& text,
                                const std::filesystem::path& file) = 0;
};

}  // namespace platform
