#pragma once
#include <functional>
#include <memory>

#include "app/IDisplayFramework.h"

namespace platform {
class NativeStage;
class Stage;
class VNode;
}  // namespace platform

namespace app {

// The GPU display framework as the start-up drives it. The root (Game's display) is a sprite on
// the framework's stage, hidden until the first screen is up; screens go on the stage itself, the
// screen root from initScreenRoot() on, and are freed before the framework stops.
class GpuFramework : public IDisplayFramework {
  public:
    explicit GpuFramework(platform::NativeStage& stage) : _stage(stage) {}
    // Stops the framework: it must go before the native stage does.
    ~GpuFramework() override;

    void setHandleLostContext(bool handle) override;
    void start(const Viewport& viewport, std::function<void()> rootCreated) override;
    void showStats(double scale) override;
    // The root is an empty sprite over the stage's clear colour: blending it or not draws the same.
    void setRootBlendNone() override {}
    void initScreenRoot() override;
    void setRootVisible(bool visible) override;
    void removeNativeChildrenExceptButtons() override;

    // Nodes taken off the native stage by the clean-up are offered here first (the error panel
    // keeps its own); the rest are deleted.
    std::function<void(std::unique_ptr<platform::VNode>&)> onNativeRemoved;

    bool started() const { return _started; }
    const Viewport& viewport() const { return _viewport; }
    // The stage screens are added to, once initScreenRoot() ran; else null.
    static platform::Stage* screenRoot();

  private:
    platform::NativeStage& _stage;
    Viewport _viewport;
    bool _started = false, _handleLostContext = true, _screenRoot = false;
    uint64_t _timer = 0;
};

}  // namespace app
