#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/IDisplayFramework.h"
#include "app/ProfileGate.h"
#include "app/StartupPieces.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class NativeStage;
}

namespace app {

// The application's root on the native stage. The constructor runs the synchronous start-up;
// native frames then start the GPU framework with Game as its root.
class Main {
  public:
    // The stage reports letter keys by their upper-case character.
    static constexpr uint32_t SCREENSHOT_KEY = 'S';

    // Throws the configuration's error (kw::ConfigError, or the reader's error) when
    // "mobile.config" is faulty: the start ends there, before the errors manager exists.
    Main(platform::NativeStage& stage, const StartupPieces& pieces);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    static Main* m_sprite;

    void onBackground();
    void onForeground();
    // The desktop launch: exactly two arguments set the window to that size and start the
    // framework ten frames later.
    void onInvoke(const std::vector<std::string>& arguments);
    // SCREENSHOT_KEY saves the frame into the documents folder, unless the keys steer a player.
    void onKey(uint32_t keyCode);

    int32_t initFrame() const { return _initFrame; }
    bool frameworkStarted() const { return _frameworkStarted; }
    Game* game() const { return _game.get(); }
    ProfileGate& profileGate() { return _profileGate; }
    const Viewport& viewport() const { return _viewport; }

  private:
    void start();
    void initEnterFrame();
    void on3dReady();

    platform::NativeStage& _stage;
    StartupPieces _pieces;
    ProfileGate _profileGate;
    int32_t _initFrame = 0;
    platform::ListenerId _frameListener = 0;
    uint64_t _invokeTimer = 0;
    bool _frameworkStarted = false;
    bool _starting = false;
    bool _rootPending = false;
    Viewport _viewport;
    std::unique_ptr<Game> _game;
};

}  // namespace app
