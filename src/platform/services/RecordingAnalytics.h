/*
 * Declares an IAnalytics implementation whose state is public, so a test can read it directly: a
 * call log, the sent events with their parameters, and fields for the version, user, keys and
 * flags.
 */
#pragma once
#include <vector>

#include "platform/services/CallLog.h"
#include "platform/services/IAnalytics.h"

namespace platform {

class RecordingAnalytics : public IAnalytics {
  public:
    struct Sent {
        std::string name;
        // ordered_json keeps keys in insertion order, so the order of parameters can be compared
        // too.
        nlohmann::ordered_json params;
    };

    void setAppVersion(const std::string& version) override;
    void setApiKey(const std::string& os, const std::string& key) override;
    void setUserId(const std::string& id) override;
    void startSession() override;
    void stopSession() override;
    void setSendEventsOnPause(bool on) override;

    CallLog calls;
    std::vector<Sent> events;
    std::string version, userId, iosKey, androidKey;
    bool session = false;
    bool sendOnPause = false;

  protected:
    void sendEvent(const std::string& name, const nlohmann::ordered_json& params) override;
};

}  // namespace platform
