#pragma once
#include "app/ContentTables.h"
#include "app/DesktopErrorPanelView.h"
#include "app/DesktopFramework.h"
#include "app/DesktopShell.h"
#include "app/MainMenuStandIn.h"
#include "app/MixerSound.h"
#include "app/PlatformBuildSettings.h"
#include "app/PlatformServices.h"
#include "app/StartupPieces.h"
#include "app/StandInProfile.h"
#include "mobile/cache/MobileClientCache.h"

namespace app {

// The desktop build's pieces for the start-up, owned together.
class DesktopStartup {
  public:
    explicit DesktopStartup(platform::NativeStage& stage)
        : profile(&mobile::MobileClientCache::instance()),
          services([this] { return profile.loaded() ? &profile : nullptr; },
                   [this] { return profile.loaded() ? &profile : nullptr; }),
          framework(stage),
          mainMenu(stage),
          shell(stage) {}

    StartupPieces pieces() {
        return {&services, &sound, &framework, &mainMenu, &shell, &content, &profile, &settings, &errorPanel};
    }

    // First in, last out: the managers read it until the services unbind them.
    StandInProfile profile;
    PlatformServices services;
    MixerSound sound;
    DesktopFramework framework;
    MainMenuStandIn mainMenu;
    DesktopShell shell;
    ContentTables content;
    PlatformBuildSettings settings;
    DesktopErrorPanelView errorPanel;
};

}  // namespace app
