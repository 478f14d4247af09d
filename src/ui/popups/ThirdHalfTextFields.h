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

// The third-half offer's text styles and their places on the 960 × 640 layout, registered as
// "thirdHalfTextFields"; empty until the scene's loading queue has run its skinning.
class ThirdHalfTextFields : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "ThirdHalfTextFields";
    static constexpr const char* NAME = "thirdHalfTextFields";
    static constexpr const char* TITLE_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,':-?!";
    static constexpr const char* PLUS_CHARSET = "+";
    static constexpr const char* TIME_CHARSET = " :013";

    // A new "ThirdHalfTextFields" symbol when no skin is given.
    explicit ThirdHalfTextFields(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _halfTimeTitleTf = nullptr;
    view::CachedTextField* _halfTimeExtraTf = nullptr;
    view::CachedTextField* _halfTimePlusTf = nullptr;
    view::CachedTextField* _halfTimeTimeTf = nullptr;

    void dispose() override;
};

}  // namespace ui
