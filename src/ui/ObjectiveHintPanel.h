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

// The text styles of an objective's hint on the maps ("objectiveHintPanel"); queued skinning.
class ObjectiveHintPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "ObjectiveHintSkin";
    static constexpr const char* NAME = "objectiveHintPanel";
    static constexpr const char* AMOUNT_CHARSET = "0123456789 ";
    static constexpr const char* POINTS_CHARSET = "POINTS";

    // A new "ObjectiveHintSkin" symbol when no skin is given.
    explicit ObjectiveHintPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _objHintGoldTf = nullptr;
    view::CachedTextField* _objHintNameTf = nullptr;
    view::CachedTextField* _objHintPtsNumTf = nullptr;
    view::CachedTextField* _objHintPtsTf = nullptr;

    void dispose() override;
};

}  // namespace ui
