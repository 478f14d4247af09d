#pragma once
#include "app/DesktopShell.h"
#include "app/GameContent.h"
#include "app/GpuFramework.h"
#include "app/MainMenuStandIn.h"
#include "app/MixerSound.h"
#include "app/NativeErrorPanelView.h"
#include "app/PlatformServices.h"
#include "app/StandInProfile.h"
#include "app/StartupPieces.h"
#include "mobile/cache/MobileClientCache.h"
#include "platform/services/BuildSettings.h"

namespace app {

// The desktop build's pieces for the start-up, owned together. Destroy it before the native stage:
// the framework stops with it.
class DesktopStartup {
  public:
    explicit DesktopStartup(platform::NativeStage& stage)
        : profile(&mobile::MobileClientCache::instance()),
          services([this] { return profile.loaded() ? &profile : nullptr; },
                   [this] { return profile.loaded() ? &profile : nullptr; }),
          mainMenu(stage),
          framework(stage),
          shell(stage) {
        framework.onNativeRemoved = [this](std::unique_ptr<platform::VNode>& node) {
            errorPanel.takeBack(node);
        };
    }

    StartupPieces pieces() {
        return {&services,  &sound,   &framework, &mainMenu,
                &shell,     &content, &profile,   &platform::BuildSettings::instance(),
                &errorPanel};
    }

    // First in, last out: the managers read it until the services unbind them.
    StandInProfile profile;
    PlatformServices services;
    MixerSound sound;
    NativeErrorPanelView errorPanel;
    MainMenuStandIn mainMenu;
    GpuFramework framework;
    DesktopShell shell;
    GameContent content;
};

}  // namespace app
