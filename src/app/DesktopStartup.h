#pragma once
#include "app/DesktopServices.h"
#include "app/DesktopShell.h"
#include "app/DesktopSound.h"
#include "app/FileBuildSettings.h"
#include "app/GameContent.h"
#include "app/GpuFramework.h"
#include "app/MainMenuStandIn.h"
#include "app/NativeErrorPanelView.h"
#include "app/StartupPieces.h"
#include "app/StoredProfile.h"

namespace app {

// The desktop build's pieces for the start-up, owned together. Destroy it before the native stage:
// the framework stops with it.
class DesktopStartup {
  public:
    explicit DesktopStartup(platform::NativeStage& stage) : mainMenu(stage), framework(stage), shell(stage) {
        framework.onNativeRemoved = [this](std::unique_ptr<platform::VNode>& node) {
            errorPanel.takeBack(node);
        };
    }

    StartupPieces pieces() {
        return {&services, &sound, &framework, &mainMenu, &shell, &content, &profile, &settings, &errorPanel};
    }

    DesktopServices services;
    DesktopSound sound;
    NativeErrorPanelView errorPanel;
    MainMenuStandIn mainMenu;
    GpuFramework framework;
    DesktopShell shell;
    GameContent content;
    StoredProfile profile;
    FileBuildSettings settings;
};

}  // namespace app
