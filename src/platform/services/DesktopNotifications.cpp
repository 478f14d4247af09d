#include "platform/services/DesktopNotifications.h"

#include "platform/core/Debug.h"

namespace platform {

void DesktopNotifications::schedule(const LocalNotification& n) {
    Debug::trace("Notifications: \"" + n.body + "\" not scheduled on desktop");
}

void DesktopNotifications::cancel(const std::string& id) {
    Debug::trace("Notifications: cancel " + (id.empty() ? std::string("(no id)") : id));
}

void DesktopNotifications::setBadgeNumber(int number) {
    _badge = number;
    Debug::trace("Notifications: badge " + std::to_string(number));
}

}  // namespace platform
