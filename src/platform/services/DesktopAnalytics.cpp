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
    if (!params.is_object()) return Debug::trace("Analytics: event " + name);
    // The user id is the device id: a release trace names the parameter, never its value.
    nlohmann::ordered_json shown = params;
    if (Debug::isReleaseBuild() && shown.contains("user_id")) shown["user_id"] = "<set>";
    Debug::trace("Analytics: event " + name + " " + shown.dump());
}

}  // namespace platform
