/*
 * Forwards analytics and device-id calls to the platform's service singleton. The objects here
 * hold no state: the service is looked up again for each call, so one swapped in the singleton is
 * used from the next call on. The two key setters end in the same service call and differ in the
 * platform name they pass.
 */
#include "controller/platform/PlatformAnalytics.h"

#include "platform/services/Services.h"

namespace controller {

namespace {
platform::IAnalytics& analytics() {
    return platform::Services::instance().analytics();
}
}  // namespace

void PlatformAnalytics::setAppVersion(const std::string& version) {
    analytics().setAppVersion(version);
}
void PlatformAnalytics::setIOSAPIKey(const std::string& key) {
    analytics().setApiKey("ios", key);
}
void PlatformAnalytics::setAndroidAPIKey(const std::string& key) {
    analytics().setApiKey("android", key);
}
void PlatformAnalytics::setUserId(const std::string& id) {
    analytics().setUserId(id);
}
void PlatformAnalytics::startSession() {
    analytics().startSession();
}
void PlatformAnalytics::stopSession() {
    analytics().stopSession();
}
void PlatformAnalytics::setSendEventsOnPause(bool send) {
    analytics().setSendEventsOnPause(send);
}
void PlatformAnalytics::logEvent(const std::string& event, const nlohmann::json& params) {
    // The service keeps the parameters in the order they were added; ours are sorted by name.
    nlohmann::ordered_json sent = nlohmann::ordered_json::object();
    // Params that are not an object, null included, go out as an empty object, so the event itself
    // is still logged.
    if (params.is_object())
        for (auto it = params.begin(); it != params.end(); ++it) sent[it.key()] = *it;
    analytics().logEvent(event, sent);
}

std::string PlatformDeviceId::deviceId(const std::string& salt) {
    return platform::Services::instance().deviceId().deviceId(salt);
}

}  // namespace controller
