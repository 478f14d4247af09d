#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}

namespace view {

class CachedTextField;

// The text style of the sprint gauge's title, registered by the match screens as
// "staminaTfPanel"; the gauge borrows its `_title`.
class StaminaTfPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "StaminaSkin";
    static constexpr const char* ART_NAME = "staminaTfPanel";
    static constexpr const char* CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXY";

    // A new "StaminaSkin" symbol when no skin is given.
    explicit StaminaTfPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    CachedTextField* _title = nullptr;

    void dispose() override;
};

}  // namespace view
