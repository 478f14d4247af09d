#include "platform/services/DesktopSocialSdk.h"

#include "platform/core/Debug.h"

namespace platform {

void DesktopSocialSdk::reportInstall(const std::string& appId) {
    Debug::trace("Social: install of " + appId + " not reported on desktop");
}

}  // namespace platform
