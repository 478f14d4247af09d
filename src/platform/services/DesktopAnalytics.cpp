#include "platform/services/DesktopAnalytics.h"

#include "platform/core/Debug.h"

namespace platform {

void DesktopAnalytics::setAppVersion(const std::string& version) {
    Debug::trace("Analytics: version " + version);
}

void DesktopAnalytics::setApiKey(const std::string& os, const std::string& key) {
    Debug::trace("Analytics: API key for " + os + (key.empty() ? " missing" : " set"));
}

void DesktopAnalytics::setUserId(const std::string&) {
    Debug::trace("Analytics: user id set");
}

void DesktopAnalytics::startSession() {
    _session = true;
    Debug::trace("Analytics: session started");
}

void DesktopAnalytics::stopSession() {
    _session = false;
    Debug::trace("Analytics: session stopped");
}

void DesktopAnalytics::setSendEventsOnPause(bool on) {
    Debug::trace(std::string("Analytics: send events on pause ") + (on ? "on" : "off"));
}

void DesktopAnalytics::sendEvent(const std::string& name, const nlohmann::ordered_json& params) {
    Debug::trace("Analytics: event " + name + (params.is_object() ? " " + params.dump() : ""));
}

}  // namespace platform
