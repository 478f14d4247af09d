/*
 * Plays both sides of a page bridge. Calls from the game are logged, kept with their arguments and
 * given the same preset answer. Calls from the page are made by a test through pageCalls(), which
 * runs the callbacks the game registered.
 */
#include "platform/services/RecordingPageBridge.h"

namespace platform {

nlohmann::ordered_json RecordingPageBridge::call(const std::string& function,
                                                 const nlohmann::ordered_json& arguments) {
    log.add("call " + function + " " + arguments.dump());
    calls.push_back({function, arguments});
    return answer;
}

void RecordingPageBridge::addCallback(const std::string& name, Callback callback) {
    log.add("addCallback " + name);
    // Registering a name again replaces its callback.
    callbacks[name] = std::move(callback);
}

void RecordingPageBridge::removeCallback(const std::string& name) {
    log.add("removeCallback " + name);
    callbacks.erase(name);
}

void RecordingPageBridge::allowDomain(const std::string& domain) {
    log.add("allowDomain " + domain);
    allowedDomains.insert(domain);
}

void RecordingPageBridge::openInTopWindow(const std::string& url) {
    log.add("openInTopWindow " + url);
    opened.push_back(url);
}

nlohmann::ordered_json RecordingPageBridge::pageCalls(const std::string& name,
                                                      const nlohmann::ordered_json& arguments,
                                                      const std::string& domain) {
    auto it = callbacks.find(name);
    // The domain must equal an allowed string exactly; a wildcard has no special meaning here. A
    // callback may return null itself, so null alone does not prove a refusal.
    if (it == callbacks.end() || !allowedDomains.count(domain)) return nullptr;
    return it->second(arguments);
}

}  // namespace platform
