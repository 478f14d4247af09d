/*
 * Builds and swaps the process's one Services object, which is created with the desktop
 * implementations on first use. useRecording() replaces the services inside that object one by
 * one, while useDesktop() replaces the object itself. Both destroy the earlier services, so
 * references and pointers to them go stale.
 */
#include "platform/services/Services.h"

#include "platform/services/DesktopAdverts.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopDeviceId.h"
#include "platform/services/DesktopGameServices.h"
#include "platform/services/DesktopNativeExtensions.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DesktopPageBridge.h"
#include "platform/services/DesktopShareSheets.h"
#include "platform/services/DesktopSocialSdk.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/RecordingAdverts.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingDeviceId.h"
#include "platform/services/RecordingGameServices.h"
#include "platform/services/RecordingNativeExtensions.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingPageBridge.h"
#include "platform/services/RecordingShareSheets.h"
#include "platform/services/RecordingSocialSdk.h"
#include "platform/services/RecordingUrlOpener.h"

namespace platform {

namespace {
// Returns a reference to the pointer itself so that useDesktop() can replace the object. Being a
// function-local static, it is ready even when first reached during another file's static
// initialisation.
std::unique_ptr<Services>& current() {
    static std::unique_ptr<Services> services;
    return services;
}
}  // namespace

Services::Services()
    : _gameServices(std::make_unique<DesktopGameServices>()),
      _analytics(std::make_unique<DesktopAnalytics>()),
      _deviceId(std::make_unique<DesktopDeviceId>()),
      _shareSheets(std::make_unique<DesktopShareSheets>()),
      _urlOpener(std::make_unique<DesktopUrlOpener>()),
      _adverts(std::make_unique<DesktopAdverts>()),
      _extensions(std::make_unique<DesktopNativeExtensions>()),
      _notifications(std::make_unique<DesktopNotifications>()),
      _socialSdk(std::make_unique<DesktopSocialSdk>()),
      _pageBridge(std::make_unique<DesktopPageBridge>()) {}

Services& Services::instance() {
    auto& services = current();
    // Plain new is needed because make_unique cannot reach the private constructor.
    if (!services) services.reset(new Services());
    return *services;
}

void Services::useDesktop() {
    // The new object is complete before reset() frees the old one, and with it any recording
    // doubles handed out earlier.
    current().reset(new Services());
}

RecordingServices Services::useRecording() {
    // On a first call this builds the desktop set, which the lines below then replace.
    Services& s = instance();
    RecordingServices r{};
    // Takes the raw pointer before the move empties made. It keeps the concrete recording type,
    // which the slot, typed as the interface, would lose. Assigning to the slot destroys the
    // service that was there.
    auto install = [](auto& slot, auto*& out, auto made) {
        out = made.get();
        slot = std::move(made);
    };
    install(s._gameServices, r.gameServices, std::make_unique<RecordingGameServices>());
    install(s._analytics, r.analytics, std::make_unique<RecordingAnalytics>());
    install(s._deviceId, r.deviceId, std::make_unique<RecordingDeviceId>());
    install(s._shareSheets, r.shareSheets, std::make_unique<RecordingShareSheets>());
    install(s._urlOpener, r.urlOpener, std::make_unique<RecordingUrlOpener>());
    install(s._adverts, r.adverts, std::make_unique<RecordingAdverts>());
    install(s._extensions, r.extensions, std::make_unique<RecordingNativeExtensions>());
    install(s._notifications, r.notifications, std::make_unique<RecordingNotifications>());
    install(s._socialSdk, r.socialSdk, std::make_unique<RecordingSocialSdk>());
    install(s._pageBridge, r.pageBridge, std::make_unique<RecordingPageBridge>());
    return r;
}

}  // namespace platform
