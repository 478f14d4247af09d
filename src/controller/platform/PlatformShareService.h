/*
 * Declares the share and link adapters, which hold no data members and reach the platform's
 * services at each call. The share adapter's address identifies its listeners there, so destroying
 * it ends the notices.
 */
#pragma once
#include "controller/ports/IShareService.h"

namespace controller {

// The share and link ports over the platform's share sheets and link opener.
class PlatformShareService : public IShareService {
  public:
    ~PlatformShareService() override;
    bool activitySheetSupported() const override;
    // One listener at a time: a new one replaces the last, an empty one stops the notices.
    void setNoticeListener(std::function<void(const std::string& notice)> listener) override;
    void shareActivity(const std::string& text, const std::string& link,
                       const platform::BitmapData* image) override;
    void postToService(const std::string& serviceType, const std::string& text,
                       const platform::BitmapData* image, const std::string& link) override;
    void shareText(const std::string& title, const std::string& text) override;
    void shareFile(const std::string& title, const std::string& text,
                   const std::filesystem::path& file) override;
};

class PlatformUrlOpener : public IUrlOpener {
  public:
    void openUrl(const std::string& url) override;
};

}  // namespace controller
