#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class VNode;
}
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

// The styles of the name and the roles above a player's figure on the manage screen
// ("playerSelectorPanel"), and a selection arrow, hidden. Skinned at once.
class PlayerSelectorPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PlayerSelectorSKin";
    static constexpr const char* NAME = "playerSelectorPanel";
    static constexpr const char* TEXT_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:!";
    static constexpr double BLINK = 0.5;  // s to fade out, and as long back

    explicit PlayerSelectorPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    // Shows the arrow, blinking without end; unSelect hides it.
    void select();
    void unSelect();

    view::CachedTextField* _playerSelectorTf = nullptr;
    view::CachedTextField* _pPositionTf = nullptr;
    view::CachedSprite* _arrow = nullptr;

    void dispose() override;
};

}  // namespace ui
