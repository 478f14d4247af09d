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

// The objective styles and icons that briefings, pre-match and results screens copy
// ("objectiveStarPanel"): skinned at once and strictly.
class ObjectiveStarPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "ObjectiveStarSkin";
    static constexpr const char* NAME = "objectiveStarPanel";

    explicit ObjectiveStarPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _starObjectiveDescTf = nullptr;
    view::CachedTextField* _starObjectiveDescTfRuby = nullptr;
    view::CachedTextField* _starObjectiveDescTfEmerald = nullptr;
    view::CachedSprite* _diamondOn = nullptr;
    view::CachedSprite* _diamondOff = nullptr;
    view::CachedSprite* _rubyOn = nullptr;
    view::CachedSprite* _rubyOff = nullptr;
    view::CachedSprite* _emeraldOn = nullptr;
    view::CachedSprite* _emeraldOff = nullptr;
    view::CachedSprite* _objectiveName = nullptr;

    void dispose() override;
};

}  // namespace ui
