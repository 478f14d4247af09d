/*
 * Ties three text field pointers to part names and applies a skin with a charset for each.
 */
#include "view/SkinnedTextfields.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace view {

SkinnedTextfields::SkinnedTextfields(std::unique_ptr<platform::VNode> skin) {
    declarePart("_buttontf", &_buttontf);
    declarePart("_commonTf", &_commonTf);
    declarePart("_commonBlackTf", &_commonBlackTf);
    // Comes before applySkin so that the skinner already has a factory for the cached text fields.
    SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_buttontf", BUTTON_CHARSET},
                                   {"_commonTf", COMMON_CHARSET},
                                   {"_commonBlackTf", COMMON_BLACK_CHARSET}});
}

void SkinnedTextfields::dispose() {
    // Cleared first, so that no pointer is left to a field the base class lets go of.
    _buttontf = nullptr;
    _commonTf = nullptr;
    _commonBlackTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace view
