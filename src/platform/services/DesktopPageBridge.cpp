#include "platform/services/DesktopPageBridge.h"

#include "platform/core/Debug.h"

namespace platform {

nlohmann::ordered_json DesktopPageBridge::call(const std::string& function, const nlohmann::ordered_json&) {
    Debug::trace("PageBridge: no page to call " + function + " on desktop");
    return nullptr;
}

void DesktopPageBridge::addCallback(const std::string& name, Callback) {
    Debug::trace("PageBridge: no page to call back " + name + " on desktop");
}

void DesktopPageBridge::allowDomain(const std::string& domain) {
    Debug::trace("PageBridge: allow " + domain + " (no page on desktop)");
}

void DesktopPageBridge::openInTopWindow(const std::string& url) {
    Debug::trace("PageBridge: no top window to open " + url + " on desktop");
}

}  // namespace platform
