#include "platform/services/DesktopNativeExtensions.h"

#include "platform/core/Debug.h"

namespace platform {

std::unique_ptr<ExtensionContext> DesktopNativeExtensions::createContext(const std::string& extensionId,
                                                                         const std::string&) {
    Debug::trace("Extensions: " + extensionId + " is not available on desktop");
    return nullptr;
}

}  // namespace platform
