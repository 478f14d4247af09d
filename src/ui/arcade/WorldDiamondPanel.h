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

// The diamonds still missing for the next world, shown by the story map on the next world's
// padlock ("worldDiamondPanel"). Skinned at once; its parts take touches, so the holder is the
// padlock's touch target.
class WorldDiamondPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "WorldDiamondsSkin";
    static constexpr const char* NAME = "worldDiamondPanel";
    static constexpr const char* DIGITS = "0123456789";

    // A new "WorldDiamondsSkin" symbol when no skin is given.
    explicit WorldDiamondPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _worldDiamondsTf = nullptr;

    void dispose() override;
};

}  // namespace ui
