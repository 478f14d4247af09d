#pragma once
#include "controller/ports/IAnalyticsService.h"

namespace controller {

// No analytics on the desktop: one trace line per call; keys never shown, the user id only in
// development builds.
class DesktopAnalyticsService : public IAnalyticsService {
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

}  // namespace controller
