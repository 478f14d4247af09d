/*
 * Binds two text styles to a given skin or, without one, to a new library symbol.
 */
#include "ui/popups/PopupTextFields.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

PopupTextFields::PopupTextFields(std::unique_ptr<platform::VNode> skin) {
    // Parts are declared before applySkin runs, under the same names that key the character sets
    // below.
    declarePart("_genericPopupTf", &_genericPopupTf);
    declarePart("_genericPopupBtnTf", &_genericPopupBtnTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(
        this, std::move(skin), {}, "",
        {{"_genericPopupTf", TEXT_CHARSET}, {"_genericPopupBtnTf", BUTTON_CHARSET}});
}

void PopupTextFields::dispose() {
    _genericPopupTf = nullptr;
    _genericPopupBtnTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
