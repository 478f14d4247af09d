/*
 * Owns the concrete start-up pieces and hands them out as one set of plain pointers. Members are
 * destroyed in reverse order, so the framework stops while the menu, error panel, sound and
 * services still exist.
 */
#pragma once
#include "app/DesktopShell.h"
#include "app/GameContent.h"
#include "app/GameSound.h"
#include "app/GpuFramework.h"
#include "app/MainMenu.h"
#include "app/NativeErrorPanelView.h"
#include "app/PlatformServices.h"
#include "app/StartupPieces.h"
#include "controller/admin/BasicCacheAdminPanel.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/services/BuildSettings.h"

namespace app {

// The desktop build's pieces for the start-up, owned together. Destroy it before the native stage:
// the framework stops with it.
class DesktopStartup {
  public:
    // The user is passed as a function because Game::build() fills the cache only later.
    explicit DesktopStartup(platform::NativeStage& stage)
        : services([] { return model::Cache::instance().user(); }),
          mainMenu(stage),
          framework(stage),
          shell(stage) {
        // Capturing `this` relies on the object staying put; GameSound's deleted copy operations
        // prevent copies.
        framework.onNativeRemoved = [this](std::unique_ptr<platform::VNode>& node) {
            errorPanel.takeBack(node);
        };
    }

    ~DesktopStartup() { controller::BasicCacheAdminPanel::dispose(); }

    // The pointers are borrowed and end with this object.
    StartupPieces pieces() {
        return {
            &services,  &sound, &framework, &mainMenu, &shell, &content, &platform::BuildSettings::instance(),
            &errorPanel};
    }

    PlatformServices services;
    GameSound sound;
    NativeErrorPanelView errorPanel;
    MainMenu mainMenu;
    GpuFramework framework;
    DesktopShell shell;
    GameContent content;
};

}  // namespace app
