#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

// The pause menu's and the options popup's text styles, registered as "pauseTfPanel": the captions
// of the buttons and section titles, the blinking title, and the play icon put before Resume.
class PauseTfPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PauseSkinnedTextfields";
    static constexpr const char* NAME = "pauseTfPanel";
    static constexpr const char* CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXY";

    // A new "PauseSkinnedTextfields" symbol when no skin is given.
    explicit PauseTfPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _pauseBTf = nullptr;
    view::CachedTextField* _pauseTitleTf = nullptr;
    view::CachedSprite* _playIcon = nullptr;

    void dispose() override;
};

}  // namespace ui
