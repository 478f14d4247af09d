#pragma once
#include <functional>
#include <memory>

namespace platform {
class VNode;
}

namespace app {

// Clears the native stage for the first screen: every child of the native layer's root that is
// not a button goes, last first. `offer` may keep a removed node; the rest are deleted.
class NativeRootCleaner {
  public:
    static void removeChildrenExceptButtons(
        const std::function<void(std::unique_ptr<platform::VNode>&)>& offer);
};

}  // namespace app
