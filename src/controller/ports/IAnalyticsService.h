#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace controller {

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual void setIOSAPIKey(const std::string& key) = 0;
    virtual void setAndroidAPIKey(const std::string& key) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    // Send the stored events when the application goes to the background.
    virtual void setSendEventsOnPause(bool send) = 0;
    // `params` is an object (possibly empty).
    virtual void logEvent(const std::string& event, const nlohmann::json& params) = 0;
};

class IDeviceIdService {
  public:
    virtual ~IDeviceIdService() = default;
    virtual std::string deviceId(const std::string& salt) = 0;
};

}  // namespace controller
