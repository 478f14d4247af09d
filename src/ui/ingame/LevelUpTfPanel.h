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

// The text style of the level-up announcement's "objective completed" line ("levelUpTfPanel").
class LevelUpTfPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "LevelUpTextFieldsSkin";
    static constexpr const char* NAME = "levelUpTfPanel";
    static constexpr const char* CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ/,'-?:!";

    // A new "LevelUpTextFieldsSkin" symbol when no skin is given.
    explicit LevelUpTfPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _objectiveCompTf = nullptr;

    void dispose() override;
};

}  // namespace ui
