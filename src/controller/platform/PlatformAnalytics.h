#pragma once
#include "controller/ports/IAnalyticsService.h"

namespace controller {

// The analytics and device-id ports over the platform's services (whichever are installed now).
class PlatformAnalytics : public IAnalyticsService {
  public:
    void setAppVersion(const std::string& version) override;
    void setIOSAPIKey(const std::string& key) override;
    void setAndroidAPIKey(const std::string& key) override;
    void setUserId(const std::string& id) override;
    void startSession() override;
    void stopSession() override;
    void setSendEventsOnPause(bool send) override;
    void logEvent(const std::string& event, const nlohmann::json& params) override;
};

class PlatformDeviceId : public IDeviceIdService {
  public:
    std::string deviceId(const std::string& salt) override;
};

}  // namespace controller
