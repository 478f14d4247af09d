#pragma once
#include <string>

#include "controller/ActionLogger.h"
#include "controller/ports/IProfile.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IDeviceId.h"

namespace controller {

// Sends the events to the platform's analytics service, the user known by the device id.
class FlurryLogger : public ActionLogger {
  public:
    static constexpr size_t MAX_PARAMS = platform::IAnalytics::MAX_PARAMS;

    struct Ports {
        platform::IAnalytics* analytics = nullptr;
        platform::IDeviceId* deviceId = nullptr;
        const platform::BuildSettings* settings = nullptr;
        ProfileSource profile;
    };

    // Sets the service up and starts its session. `appVersion` is the application's version number.
    FlurryLogger(Ports ports, const std::string& appVersion);

    // The application going to the background and coming back.
    void stopSession();
    void startSession();

  protected:
    // More than MAX_PARAMS parameters in all: std::invalid_argument("too much params"), nothing sent.
    void internalLogEvent(const std::string& event, const nlohmann::json& params) override;
    nlohmann::json context() override;
    bool isSecretParam(const std::string& name) const override { return name == "user_id"; }

  private:
    Ports _ports;
    std::string _deviceId;
    nlohmann::json _context;
};

}  // namespace controller
