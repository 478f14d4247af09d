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

// The two text styles of the generic popup, skinned from "genericPopupTf": title and description,
// and the button captions. Empty until the scene's loading queue has run its skinning.
class PopupTextFields : public kw::SkinnedSprite {
  public:
    static constexpr const char* NAME = "popupTextFields";
    static constexpr const char* SKIN = "genericPopupTf";
    static constexpr const char* TEXT_CHARSET = " ,.ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-?!':";
    static constexpr const char* BUTTON_CHARSET = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'";

    explicit PopupTextFields(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _genericPopupTf = nullptr;
    view::CachedTextField* _genericPopupBtnTf = nullptr;

    void dispose() override;
};

}  // namespace ui
