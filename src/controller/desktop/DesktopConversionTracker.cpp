/*
 * Answers each request for a native extension with a trace line and a refusal, keeping nothing
 * between calls.
 */
#include "controller/desktop/DesktopConversionTracker.h"

#include "platform/core/Debug.h"

namespace controller {

// The status listener is dropped unused, so a caller has only the false result to go by.
bool DesktopConversionTracker::createContext(const std::string& extensionId, StatusListener) {
    platform::Debug::trace("native extension " + extensionId + ": none on this device");
    return false;
}

void DesktopConversionTracker::call(const std::string& function, const std::vector<std::string>& args) {
    // The arguments are ids of the build: counted, never shown.
    platform::Debug::trace("native extension call " + function + " with " + std::to_string(args.size()) +
                           " arguments: none on this device");
}

}  // namespace controller
