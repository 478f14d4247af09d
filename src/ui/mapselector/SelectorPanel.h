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

// The world selector's title on its ribbon ("mapSelectorPanel"): the selector shows the holder
// itself and sets the title's text. Queued skinning.
class SelectorPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "MapSelectorSkin";
    static constexpr const char* NAME = "mapSelectorPanel";
    static constexpr const char* TITLE_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+'";

    // A new "MapSelectorSkin" symbol when no skin is given.
    explicit SelectorPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _selectorTitleTf = nullptr;

    void dispose() override;
};

}  // namespace ui
