#pragma once
#include <cstdint>

#include "app/IDisplayFramework.h"

namespace platform {
class NativeStage;
}

namespace app {

// Until the GPU framework is merged: "starting" it makes the root on the next frame, as a real
// GPU context would arrive between frames, and the rest is remembered or traced.
class DesktopFramework : public IDisplayFramework {
  public:
    explicit DesktopFramework(platform::NativeStage& stage) : _stage(stage) {}
    ~DesktopFramework() override;
    void setHandleLostContext(bool handle) override { _handleLostContext = handle; }
    void start(const Viewport& viewport, std::function<void()> rootCreated) override;
    void showStats(double scale) override;
    void setRootBlendNone() override { _blendNone = true; }
    void initScreenRoot() override;
    void setRootVisible(bool visible) override { _rootVisible = visible; }
    void removeNativeChildrenExceptButtons() override;

    bool started() const { return _started; }
    const Viewport& viewport() const { return _viewport; }
    bool handleLostContext() const { return _handleLostContext; }
    bool rootVisible() const { return _rootVisible; }

  private:
    platform::NativeStage& _stage;
    Viewport _viewport;
    bool _started = false, _handleLostContext = false, _blendNone = false, _screenRoot = false,
         _rootVisible = false;
    uint64_t _timer = 0;
};

}  // namespace app
