#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/image/BitmapData.h"

namespace controller {

// The platform's share sheets: the iOS activity and compose sheets, Android text and file sharing.
class IShareService {
  public:
    virtual ~IShareService() = default;
    // iOS
    virtual bool activitySheetSupported() const = 0;
    // Share-completed and post-completed notices.
    virtual void setNoticeListener(std::function<void(const std::string& notice)> listener) = 0;
    // `link` empty and `image` null stand for none.
    virtual void shareActivity(const std::string& text, const std::string& link,
                               const platform::BitmapData* image) = 0;
    virtual void postToService(const std::string& serviceType, const std::string& text,
                               const platform::BitmapData* image, const std::string& link) = 0;
    // Android
    virtual void shareText(const std::string& title, const std::string& text) = 0;
    virtual void shareFile(const std::string& title, const std::string& text,
                           const std::filesystem::path& file) = 0;
};

class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace controller
