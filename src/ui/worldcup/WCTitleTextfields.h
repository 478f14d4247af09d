#pragma once

#include "kw/ui/core/SkinnedSprite.h"

namespace view {
class CachedTextField;
}

namespace ui {

// The world cup's title style, registered by the tournament scene as "wcTextfield".
class WCTitleTextfields : public kw::SkinnedSprite {
  public:
    static constexpr const char* NAME = "wcTextfield";
    static constexpr const char* SKIN = "WCTitleTextfields";
    static constexpr const char* CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:!()";

    WCTitleTextfields();
    void dispose() override;

    view::CachedTextField* _commoTf = nullptr;
};

}  // namespace ui
