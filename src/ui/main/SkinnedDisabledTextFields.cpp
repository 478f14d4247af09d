/*
 * Ties the three caption styles to the text fields of a skin, the given one or a new symbol.
 */
#include "ui/main/SkinnedDisabledTextFields.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

SkinnedDisabledTextFields::SkinnedDisabledTextFields(std::unique_ptr<platform::VNode> skin) {
    declarePart("_disabledButtontf", &_disabledButtontf);
    declarePart("_buttonWhiteTf", &_buttonWhiteTf);
    declarePart("_subtitleTf", &_subtitleTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    // The subtitle's charset alone has digits, because its lines name a level.
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_disabledButtontf", CAPTION_CHARSET},
                                   {"_buttonWhiteTf", CAPTION_CHARSET},
                                   {"_subtitleTf", SUBTITLE_CHARSET}});
}

// The pointers are cleared before the base goes; MenuButton tests _subtitleTf for null before
// cloning it.
void SkinnedDisabledTextFields::dispose() {
    _disabledButtontf = nullptr;
    _buttonWhiteTf = nullptr;
    _subtitleTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
