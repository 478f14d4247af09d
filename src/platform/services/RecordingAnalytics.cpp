#include "platform/services/RecordingAnalytics.h"

namespace platform {

void RecordingAnalytics::setAppVersion(const std::string& v) {
    calls.add("setAppVersion " + v);
    version = v;
}

void RecordingAnalytics::setApiKey(const std::string& os, const std::string& key) {
    calls.add("setApiKey " + os);
    (os == "ios" ? iosKey : androidKey) = key;
}

void RecordingAnalytics::setUserId(const std::string& id) {
    calls.add("setUserId " + id);
    userId = id;
}

void RecordingAnalytics::startSession() {
    calls.add("startSession");
    session = true;
}

void RecordingAnalytics::stopSession() {
    calls.add("stopSession");
    session = false;
}

void RecordingAnalytics::setSendEventsOnPause(bool on) {
    calls.add(std::string("setSendEventsOnPause ") + (on ? "1" : "0"));
    sendOnPause = on;
}

void RecordingAnalytics::sendEvent(const std::string& name, const nlohmann::ordered_json& params) {
    calls.add("logEvent " + name);
    events.push_back({name, params});
}

}  // namespace platform
