/*
 * Empties the native root from the last child down, so a removal does not shift the indexes still
 * to be visited.
 */
#include "app/NativeRootCleaner.h"

#include "platform/vector/NativeLayer.h"

namespace app {

void NativeRootCleaner::removeChildrenExceptButtons(
    const std::function<void(std::unique_ptr<platform::VNode>&)>& offer) {
    auto& root = platform::NativeLayer::instance().root();
    for (int i = root.numChildren() - 1; i >= 0; --i) {
        // The callback may itself change the root's children, so the index is checked again before
        // use.
        if (i >= root.numChildren() || root.getChildAt(i)->kind() == platform::VKind::Button) continue;
        auto node = root.removeChildAt(i);
        if (offer) offer(node);
    }
}

}  // namespace app
