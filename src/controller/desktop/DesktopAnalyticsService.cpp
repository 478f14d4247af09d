/*
 * Stands in for an analytics backend by writing a trace line for each call; it keeps no state, so
 * calls may come in any order.
 */
#include "controller/desktop/DesktopAnalyticsService.h"

#include "platform/core/Debug.h"

namespace controller {

using platform::Debug;

void DesktopAnalyticsService::setAppVersion(const std::string& version) {
    Debug::trace("analytics: version " + version);
}
void DesktopAnalyticsService::setIOSAPIKey(const std::string& key) {
    // Only whether the key is empty reaches the trace, which is enough to spot a build without
    // one.
    Debug::trace(std::string("analytics: iOS key ") + (key.empty() ? "missing" : "set"));
}
void DesktopAnalyticsService::setAndroidAPIKey(const std::string& key) {
    Debug::trace(std::string("analytics: Android key ") + (key.empty() ? "missing" : "set"));
}
void DesktopAnalyticsService::setUserId(const std::string& id) {
    // A release build traces the word "set" in place of the id, even when the id is empty.
    Debug::trace("analytics: user " + (Debug::isReleaseBuild() ? std::string("set") : id));
}
void DesktopAnalyticsService::startSession() {
    Debug::trace("analytics: session started");
}
void DesktopAnalyticsService::stopSession() {
    Debug::trace("analytics: session stopped");
}
void DesktopAnalyticsService::setSendEventsOnPause(bool send) {
    Debug::trace(std::string("analytics: send events on pause ") + (send ? "on" : "off"));
}
void DesktopAnalyticsService::logEvent(const std::string& event, const nlohmann::json& params) {
    // Only the number of parameters is shown, not their values: an object with two keys gives 2, a
    // null value 0.
    Debug::trace("analytics: sent " + event + " with " + std::to_string(params.size()) + " parameters");
}

}  // namespace controller
