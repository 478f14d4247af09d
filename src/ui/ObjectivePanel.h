/*
 * Declares a skinned panel that serves as a holder of two text styles, which users clone and do
 * not display directly.
 */
#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}
namespace view {
class CachedTextField;
}

namespace ui {

// The briefings' team-name and title styles ("objectivePanel"); queued skinning.
class ObjectivePanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "ObjectiveScreenSkin";
    static constexpr const char* NAME = "objectivePanel";

    explicit ObjectivePanel(std::unique_ptr<platform::VNode> skin = nullptr);

    // Null before skinning and after dispose(), so test it before cloning.
    view::CachedTextField* _objectiveTitleTf = nullptr;
    view::CachedTextField* _mainObjectiveDescTf = nullptr;

    void dispose() override;
};

}  // namespace ui
