#pragma once
#include "app/DesktopContent.h"
#include "app/DesktopErrorPanelView.h"
#include "app/DesktopFramework.h"
#include "app/DesktopServices.h"
#include "app/DesktopShell.h"
#include "app/DesktopSound.h"
#include "app/FileBuildSettings.h"
#include "app/MainMenuStandIn.h"
#include "app/StartupPieces.h"
#include "app/StoredProfile.h"

namespace app {

// The desktop build's pieces for the start-up, owned together.
class DesktopStartup {
  public:
    explicit DesktopStartup(platform::NativeStage& stage) : framework(stage), mainMenu(stage), shell(stage) {}

    StartupPieces pieces() {
        return {&services, &sound, &framework, &mainMenu, &shell, &content, &profile, &settings, &errorPanel};
    }

    DesktopServices services;
    DesktopSound sound;
    DesktopFramework framework;
    MainMenuStandIn mainMenu;
    DesktopShell shell;
    DesktopContent content;
    StoredProfile profile;
    FileBuildSettings settings;
    DesktopErrorPanelView errorPanel;
};

}  // namespace app
