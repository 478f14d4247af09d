#pragma once
#include "platform/services/IAnalytics.h"

namespace platform {

// Writes each call to the trace; keys are named by their system only, never shown.
class DesktopAnalytics : public IAnalytics {
  public:
    void setAppVersion(const std::string& version) override;
    void setApiKey(const std::string& os, const std::string& key) override;
    void setUserId(const std::string& id) override;
    void startSession() override;
    void stopSession() override;
    void setSendEventsOnPause(bool on) override;
    bool sessionRunning() const { return _session; }

  protected:
    void sendEvent(const std::string& name, const nlohmann::ordered_json& params) override;

  private:
    bool _session = false;
};

}  // namespace platform
