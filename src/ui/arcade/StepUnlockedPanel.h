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

// The number style of a reached or finished map step ("stepUnlockedPanel"); queued skinning.
class StepUnlockedPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "StepUnlockedSkin";
    static constexpr const char* NAME = "stepUnlockedPanel";
    static constexpr const char* DIGITS = "0123456789";

    // A new "StepUnlockedSkin" symbol when no skin is given.
    explicit StepUnlockedPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _stepUnlockedTf = nullptr;

    void dispose() override;
};

}  // namespace ui
