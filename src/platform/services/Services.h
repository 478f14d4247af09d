/*
 * Gives the game one place to reach platform services, each through its interface, so callers need
 * not know whether a desktop or a recording implementation is behind it. The accessors return
 * references to objects the singleton owns, and useDesktop() and useRecording() both destroy those
 * objects. Ask for a service again after either call instead of keeping the reference.
 */
#pragma once
#include <memory>

#include "platform/services/IAdverts.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IDeviceId.h"
#include "platform/services/IGameServices.h"
#include "platform/services/INativeExtensions.h"
#include "platform/services/INotifications.h"
#include "platform/services/IPageBridge.h"
#include "platform/services/IShareSheets.h"
#include "platform/services/ISocialSdk.h"
#include "platform/services/IUrlOpener.h"

namespace platform {

// Forward declarations are enough for the pointers below and keep the doubles' headers out of game
// code. A test that uses a double includes that double's header itself.
class RecordingAdverts;
class RecordingAnalytics;
class RecordingDeviceId;
class RecordingGameServices;
class RecordingNativeExtensions;
class RecordingNotifications;
class RecordingPageBridge;
class RecordingShareSheets;
class RecordingSocialSdk;
class RecordingUrlOpener;

// The recording doubles that Services::useRecording() installed; Services owns them.
struct RecordingServices {
    // These pointers are valid until the next useDesktop() or useRecording(), which destroys the
    // doubles.
    RecordingGameServices* gameServices;
    RecordingAnalytics* analytics;
    RecordingDeviceId* deviceId;
    RecordingShareSheets* shareSheets;
    RecordingUrlOpener* urlOpener;
    RecordingAdverts* adverts;
    RecordingNativeExtensions* extensions;
    RecordingNotifications* notifications;
    RecordingSocialSdk* socialSdk;
    RecordingPageBridge* pageBridge;
};

// The platform services the game reaches. Desktop stand-ins unless a test installs the recording doubles.
class Services {
  public:
    static Services& instance();
    // Back to the desktop stand-ins.
    static void useDesktop();
    // Installs fresh recording doubles and hands them out.
    static RecordingServices useRecording();

    // The accessors dereference without a check: the constructor fills every slot, and
    // useRecording() puts only new objects in them.
    IGameServices& gameServices() { return *_gameServices; }
    IAnalytics& analytics() { return *_analytics; }
    IDeviceId& deviceId() { return *_deviceId; }
    IShareSheets& shareSheets() { return *_shareSheets; }
    IUrlOpener& urlOpener() { return *_urlOpener; }
    IAdverts& adverts() { return *_adverts; }
    INativeExtensions& extensions() { return *_extensions; }
    INotifications& notifications() { return *_notifications; }
    ISocialSdk& socialSdk() { return *_socialSdk; }
    IPageBridge& pageBridge() { return *_pageBridge; }

  private:
    // Private, so that instance() and useDesktop() decide when an object is made.
    Services();
    std::unique_ptr<IGameServices> _gameServices;
    std::unique_ptr<IAnalytics> _analytics;
    std::unique_ptr<IDeviceId> _deviceId;
    std::unique_ptr<IShareSheets> _shareSheets;
    std::unique_ptr<IUrlOpener> _urlOpener;
    std::unique_ptr<IAdverts> _adverts;
    std::unique_ptr<INativeExtensions> _extensions;
    std::unique_ptr<INotifications> _notifications;
    std::unique_ptr<ISocialSdk> _socialSdk;
    std::unique_ptr<IPageBridge> _pageBridge;
};

}  // namespace platform
