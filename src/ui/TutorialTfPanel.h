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

// The two styles of the tutorial's hints ("tutorialTf"): green and white, each flattened by the
// hint with its text. Skinned at once.
class TutorialTfPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "TutorialTextFields";
    static constexpr const char* NAME = "tutorialTf";
    // Capitals only: the hints show upper case.
    static constexpr const char* HINT_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:!=";

    // A new "TutorialTextFields" symbol when no skin is given.
    explicit TutorialTfPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _hintTf = nullptr;
    view::CachedTextField* _hint2Tf = nullptr;

    void dispose() override;
};

}  // namespace ui
