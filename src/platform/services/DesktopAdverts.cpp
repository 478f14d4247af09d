#include "platform/services/DesktopAdverts.h"

#include "platform/core/Debug.h"

namespace platform {

void DesktopAdverts::start(const BuildSettings::AdvertKeys& keys) {
    Debug::trace(std::string("Adverts: no advert network on desktop (keys ") +
                 (keys.applicationId.empty() || keys.signature.empty() ? "missing" : "given") + ")");
}

}  // namespace platform
