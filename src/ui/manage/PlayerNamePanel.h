#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}
namespace view {
class CachedTextField;
class CachedSprite;
}  // namespace view

namespace ui {

// The style of the team's name on the manage screen and its plate ("playerNamePanel"). Skinned at
// once; the name's box is twice the skin's height.
class PlayerNamePanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PlayerNameSkin";
    static constexpr const char* NAME = "playerNamePanel";

    // A new "PlayerNameSkin" symbol when no skin is given.
    explicit PlayerNamePanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _playerNameTf = nullptr;
    view::CachedSprite* _bg = nullptr;

    void dispose() override;
};

}  // namespace ui
