#pragma once

namespace app {

class IPlatformServices;
class ISoundControl;
class IDisplayFramework;
class IMainMenu;
class IDesktopShell;
class IGameContent;

}  // namespace app

namespace kw {
class IErrorPanelView;
}

namespace platform {
class BuildSettings;
}

namespace app {

// The pieces Main and Game drive during the start-up. Nothing here is owned; every pointer is set.
struct StartupPieces {
    IPlatformServices* services = nullptr;
    ISoundControl* sound = nullptr;
    IDisplayFramework* framework = nullptr;
    IMainMenu* mainMenu = nullptr;
    IDesktopShell* shell = nullptr;
    IGameContent* content = nullptr;
    const platform::BuildSettings* settings = nullptr;
    kw::IErrorPanelView* errorPanel = nullptr;
};

}  // namespace app
