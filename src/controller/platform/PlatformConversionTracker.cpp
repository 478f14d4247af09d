/*
 * Keeps at most one native extension context and passes function calls and status events through
 * it. createContext must succeed before call has any effect; making a new context first drops the
 * old one, and the destructor drops the last.
 */
#include "controller/platform/PlatformConversionTracker.h"

#include "platform/services/Services.h"

namespace controller {

PlatformConversionTracker::~PlatformConversionTracker() {
    drop();
}

void PlatformConversionTracker::drop() {
    if (!_context) return;
    // The listener was added with this object as owner, so it is removed by that pointer while the
    // context still exists.
    _context->removeListenersOf(this);
    _context->dispose();
    _context.reset();
}

bool PlatformConversionTracker::createContext(const std::string& extensionId, StatusListener onStatus) {
    drop();
    _context = platform::Services::instance().extensions().createContext(extensionId, "");
    if (!_context) return false;
    if (onStatus)
        _context->addEventListener(
            platform::ExtensionContext::STATUS,
            [onStatus](platform::Event& e) {
                if (const auto* s = e.dataAs<platform::ExtensionStatus>()) onStatus(s->code, s->level);
            },
            platform::ListenerOptions{0, this});
    return true;
}

void PlatformConversionTracker::call(const std::string& function, const std::vector<std::string>& args) {
    if (!_context) return;
    std::vector<nlohmann::json> values(args.begin(), args.end());
    _context->call(function, values);
}

}  // namespace controller
