/*
 * Traces each game service request and does nothing else, so no result or error comes back to the
 * caller.
 */
#include "controller/desktop/DesktopGameServices.h"

#include "platform/core/Debug.h"

namespace controller {

using platform::Debug;

void DesktopGameServices::start() {
    Debug::trace("game services: none on this device");
}
void DesktopGameServices::authenticateLocalPlayer() {
    Debug::trace("game services: no sign-in on this device");
}
// The value is traced as given, without a range check, and the banner flag is ignored.
void DesktopGameServices::reportAchievement(const std::string& id, int value, bool) {
    Debug::trace("game services: achievement " + id + " " + std::to_string(value) + " not sent");
}
// The callback is discarded without being called, not even with an empty list, so no caller may
// wait on it.
void DesktopGameServices::requestAchievements(std::function<void(const std::vector<AchievementProgress>&)>) {
    Debug::trace("game services: no achievement list on this device");
}
void DesktopGameServices::requestLeaderboard(const std::string& category, int, int, int, int) {
    Debug::trace("game services: no leaderboard " + category + " on this device");
}
void DesktopGameServices::showAchievementsView() {
    Debug::trace("game services: no achievements view on this device");
}

}  // namespace controller
