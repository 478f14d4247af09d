#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}

namespace view {

class CachedTextField;

// The three shared text styles every scene registers as "textFields": button captions, common
// text and common dark text. Empty until the scene's loading queue has run its skinning.
class SkinnedTextfields : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "Textfields";
    static constexpr const char* BUTTON_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,_$€'?:-!=()";
    static constexpr const char* COMMON_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:!()";
    static constexpr const char* COMMON_BLACK_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,':-?!";

    // A new "Textfields" symbol when no skin is given.
    explicit SkinnedTextfields(std::unique_ptr<platform::VNode> skin = nullptr);

    CachedTextField* _buttontf = nullptr;
    CachedTextField* _commonTf = nullptr;
    CachedTextField* _commonBlackTf = nullptr;

    void dispose() override;
};

}  // namespace view
