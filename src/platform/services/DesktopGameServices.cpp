#include "platform/services/DesktopGameServices.h"

#include "platform/core/Debug.h"

namespace platform {

void DesktopGameServices::start() {
    Debug::trace("GameServices: not available on desktop");
}

void DesktopGameServices::authenticateLocalPlayer() {
    Debug::trace("GameServices: no sign-in on desktop");
}

void DesktopGameServices::reportAchievement(const std::string& id, double value, bool) {
    Debug::trace("GameServices: achievement " + id + " (" + std::to_string(value) +
                 ") not reported on desktop");
}

void DesktopGameServices::requestAchievements() {
    Debug::trace("GameServices: no achievement list on desktop");
}

void DesktopGameServices::requestLeaderboard(const std::string& category, int, int, int, int) {
    Debug::trace("GameServices: no leaderboard " + category + " on desktop");
}

void DesktopGameServices::showStandardView() {
    Debug::trace("GameServices: no achievements view on desktop");
}

}  // namespace platform
