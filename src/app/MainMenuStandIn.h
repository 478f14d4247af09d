#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/IMainMenu.h"

namespace platform {
class NativeStage;
class Sprite;
class Texture;
}  // namespace platform

namespace app {

// Stands in for the main menu over a demo match. From the start the native layer shows the
// loading screen; display() rasterises a small menu onto the framework's stage over one frame,
// then calls Game::onReady(), which clears the loading screen away as the real start screen does.
class MainMenuStandIn : public IMainMenu {
  public:
    explicit MainMenuStandIn(platform::NativeStage& stage);
    ~MainMenuStandIn() override;
    void display(bool fromStart) override;
    bool shown() const { return _shown; }
    bool ready() const { return _ready; }
    // The menu's sprite on the framework's stage once built.
    platform::Sprite* menu() const { return _menu; }

    static constexpr double ADMIN_BUTTON_ALPHA = 0.75;

  private:
    void build();
    void initAdminPanel();

    platform::NativeStage& _stage;
    bool _shown = false, _ready = false;
    uint64_t _timer = 0;
    platform::Sprite* _menu = nullptr;
    std::vector<std::unique_ptr<platform::Texture>> _textures;
};

}  // namespace app
