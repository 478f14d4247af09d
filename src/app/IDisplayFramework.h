#pragma once
#include <functional>

namespace app {

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

// The GPU display framework as the start-up drives it.
class IDisplayFramework {
  public:
    virtual ~IDisplayFramework() = default;
    // The framework rebuilds its GPU resources after a lost context.
    virtual void setHandleLostContext(bool handle) = 0;
    // Starts the framework over the viewport; `rootCreated` runs once its GPU context exists, and the
    // caller then builds the root (Game).
    virtual void start(const Viewport& viewport, std::function<void()> rootCreated) = 0;
    // The frame statistics at the top left, scaled.
    virtual void showStats(double scale) = 0;
    // The root is drawn without blending.
    virtual void setRootBlendNone() = 0;
    // Screens go on the framework's stage; a second call throws std::logic_error "can't change root".
    virtual void initScreenRoot() = 0;
    virtual void setRootVisible(bool visible) = 0;
    // Removes, last first, every child of the native stage that is not a native button.
    virtual void removeNativeChildrenExceptButtons() = 0;
};

}  // namespace app
