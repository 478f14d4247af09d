#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}
namespace view {
class CachedTextField;
}  // namespace view

namespace ui {

// The main menu's button caption styles: greyed for a locked mode, white otherwise, and the
// small line under a caption. Registered as "disabledTextFields" by the main menu and the match
// scenes; empty until the scene's loading queue has run its skinning.
class SkinnedDisabledTextFields : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "DisabledTextFields";
    static constexpr const char* NAME = "disabledTextFields";
    static constexpr const char* CAPTION_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ!";
    static constexpr const char* SUBTITLE_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ!0123456789";

    // A new "DisabledTextFields" symbol when no skin is given.
    explicit SkinnedDisabledTextFields(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _disabledButtontf = nullptr;
    view::CachedTextField* _buttonWhiteTf = nullptr;
    view::CachedTextField* _subtitleTf = nullptr;

    void dispose() override;
};

}  // namespace ui
