/*
 * Fills its one text part from a library symbol; the part is declared before the skin is applied,
 * so that the skinner knows which pointer to set.
 */
#include "ui/worldcup/WCTitleTextfields.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

WCTitleTextfields::WCTitleTextfields() {
    declarePart("_commoTf", &_commoTf);
    view::SkinPartFactory::install();
    kw::DisplaySkinner::applySkin(this, platform::SymbolLibrary::create(SKIN), {}, "",
                                  {{"_commoTf", CHARSET}});
}

void WCTitleTextfields::dispose() {
    _commoTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
