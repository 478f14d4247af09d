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

// The number style of a map step not reached yet ("stepLockedPanel"); queued skinning.
class StepLockedPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "StepLockedSkin";
    static constexpr const char* NAME = "stepLockedPanel";
    static constexpr const char* DIGITS = "0123456789";

    // A new "StepLockedSkin" symbol when no skin is given.
    explicit StepLockedPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _stepLockedTf = nullptr;

    void dispose() override;
};

}  // namespace ui
