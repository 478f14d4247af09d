/*
 * Passes game-services requests to the platform's singleton and turns its events into plain
 * callbacks. Waiting callbacks are registered on the shared service with this object as owner, so
 * they outlive a call but not the object. Player and achievement records are copied into the
 * port's own types on the way out, which keeps platform types away from callers.
 */
#include "controller/platform/PlatformGameServices.h"

#include "platform/services/Services.h"

namespace controller {

namespace {
platform::IGameServices& services() {
    return platform::Services::instance().gameServices();
}
}  // namespace

// Callbacks still waiting are withdrawn without being called.
PlatformGameServices::~PlatformGameServices() {
    services().removeListenersOf(this);
}

void PlatformGameServices::start() {
    services().start();
}
bool PlatformGameServices::isSupported() const {
    return services().isSupported();
}
void PlatformGameServices::authenticateLocalPlayer() {
    services().authenticateLocalPlayer();
}
// The notice must hold a callable, since it is invoked unchecked. The present sign-in state is not
// looked at here; a caller who needs it asks isAuthenticated.
void PlatformGameServices::onceSignedIn(std::function<void()> notice) {
    services().addEventListener(
        platform::IGameServices::SIGNED_IN, [notice = std::move(notice)](platform::Event&) { notice(); },
        platform::ListenerOptions{0, this, true});
}
bool PlatformGameServices::isAuthenticated() const {
    return services().isAuthenticated();
}
std::optional<LocalPlayer> PlatformGameServices::localPlayer() const {
    auto p = services().localPlayer();
    if (!p) return std::nullopt;
    return LocalPlayer{p->id, p->alias};
}
void PlatformGameServices::reportAchievement(const std::string& id, int value, bool showBanner) {
    services().reportAchievement(id, value, showBanner);
}
void PlatformGameServices::requestAchievements(
    std::function<void(const std::vector<AchievementProgress>&)> loaded) {
    // The listener goes in before the request, so a list delivered during the request call is not
    // missed.
    services().addEventListener(
        platform::IGameServices::ACHIEVEMENTS_LOADED,
        [loaded = std::move(loaded)](platform::Event& e) {
            std::vector<AchievementProgress> list;
            // Event data of another type leaves the list empty, and loaded is still called.
            if (auto* records = e.dataAs<std::vector<platform::AchievementRecord>>())
                for (const auto& r : *records) list.push_back({r.id, r.value});
            loaded(list);
        },
        platform::ListenerOptions{0, this, true});
    services().requestAchievements();
}
void PlatformGameServices::requestLeaderboard(const std::string& category, int playerScope, int timeScope,
                                              int rangeStart, int rangeLength) {
    services().requestLeaderboard(category, playerScope, timeScope, rangeStart, rangeLength);
}
void PlatformGameServices::showAchievementsView() {
    services().showStandardView();
}

}  // namespace controller
