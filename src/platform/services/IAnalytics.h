#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace platform {

// The analytics service: application version, an API key per OS, a user id, sessions and events.
class IAnalytics {
  public:
    static constexpr size_t MAX_PARAMS = 10;
    virtual ~IAnalytics() = default;

    virtual void setAppVersion(const std::string& version) = 0;
    // `os` is "ios" or "android".
    virtual void setApiKey(const std::string& os, const std::string& key) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    virtual void setSendEventsOnPause(bool on) = 0;

    // `params` is a JSON object (or null for none). More than MAX_PARAMS parameters throws
    // std::invalid_argument("too much params") and nothing is sent.
    void logEvent(const std::string& name, const nlohmann::ordered_json& params) {
        if (params.is_object() && params.size() > MAX_PARAMS) throw std::invalid_argument("too much params");
        sendEvent(name, params);
    }

  protected:
    virtual void sendEvent(const std::string& name, const nlohmann::ordered_json& params) = 0;
};

}  // namespace platform
