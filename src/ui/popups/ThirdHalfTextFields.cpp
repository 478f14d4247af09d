/*
 * Binds four text styles to a given skin or a new library symbol, and passes character sets for
 * three of them.
 */
#include "ui/popups/ThirdHalfTextFields.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

ThirdHalfTextFields::ThirdHalfTextFields(std::unique_ptr<platform::VNode> skin) {
    declarePart("_halfTimeTitleTf", &_halfTimeTitleTf);
    // This part gets no character set in the call below.
    declarePart("_halfTimeExtraTf", &_halfTimeExtraTf);
    declarePart("_halfTimePlusTf", &_halfTimePlusTf);
    declarePart("_halfTimeTimeTf", &_halfTimeTimeTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_halfTimeTitleTf", TITLE_CHARSET},
                                   {"_halfTimePlusTf", PLUS_CHARSET},
                                   {"_halfTimeTimeTf", TIME_CHARSET}});
}

void ThirdHalfTextFields::dispose() {
    _halfTimeTitleTf = _halfTimeExtraTf = _halfTimePlusTf = _halfTimeTimeTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
