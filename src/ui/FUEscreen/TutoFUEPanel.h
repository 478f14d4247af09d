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

// The style of the in-match control help texts ("tutoFUEPanel"): left-aligned, flattened by the
// help with each text. Skinned at once.
class TutoFUEPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "TutoFUESkin";
    static constexpr const char* NAME = "tutoFUEPanel";
    static constexpr const char* HELP_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-',";

    // A new "TutoFUESkin" symbol when no skin is given.
    explicit TutoFUEPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _mainObjectiveDescTf = nullptr;

    void dispose() override;
};

}  // namespace ui
