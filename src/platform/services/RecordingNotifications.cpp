/*
 * Logs each call, then updates the stored state: scheduling an id again replaces the earlier
 * notification, and cancelling an unknown id changes only the log.
 */
#include "platform/services/RecordingNotifications.h"

namespace platform {

void RecordingNotifications::schedule(const LocalNotification& n) {
    calls.add("schedule " + n.id);
    scheduled[n.id] = n;
}

void RecordingNotifications::cancel(const std::string& id) {
    calls.add("cancel " + id);
    scheduled.erase(id);
}

void RecordingNotifications::setBadgeNumber(int number) {
    calls.add("setBadgeNumber " + std::to_string(number));
    badge = number;
}

}  // namespace platform
