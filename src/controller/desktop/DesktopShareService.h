#pragma once
#include "controller/ports/IShareService.h"

namespace controller {

// No share sheets on the desktop: every share is only traced.
class DesktopShareService : public IShareService {
  public:
    bool activitySheetSupported() const override { return false; }
    void setNoticeListener(std::function<void(const std::string&)>) override {}
    void shareActivity(const std::string& text, const std::string& link,
                       const platform::BitmapData* image) override;
    void postToService(const std::string& serviceType, const std::string& text,
                       const platform::BitmapData* image, const std::string& link) override;
    void shareText(const std::string& title, const std::string& text) override;
    void shareFile(const std::string& title, const std::string& text,
                   const std::filesystem::path& file) override;
};

// Opening a link on the desktop: traced only, so a test run never starts a browser.
class DesktopUrlOpener : public IUrlOpener {
  public:
    void openUrl(const std::string& url) override;
};

}  // namespace controller
