/*
 * Binds four named text fields of a skin to the panel's member pointers and clears them again on
 * dispose.
 */
#include "ui/ObjectiveHintPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

ObjectiveHintPanel::ObjectiveHintPanel(std::unique_ptr<platform::VNode> skin) {
    // Names and targets are declared, and the part factory installed, before applySkin() works
    // through the skin.
    declarePart("_objHintGoldTf", &_objHintGoldTf);
    declarePart("_objHintNameTf", &_objHintNameTf);
    declarePart("_objHintPtsNumTf", &_objHintPtsNumTf);
    declarePart("_objHintPtsTf", &_objHintPtsTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    // The map gives three fields a charset by part name; _objHintNameTf has no entry.
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_objHintGoldTf", AMOUNT_CHARSET},
                                   {"_objHintPtsNumTf", AMOUNT_CHARSET},
                                   {"_objHintPtsTf", POINTS_CHARSET}});
}

// The pointers are cleared, not deleted, before the base class disposes of itself.
void ObjectiveHintPanel::dispose() {
    _objHintGoldTf = nullptr;
    _objHintNameTf = nullptr;
    _objHintPtsNumTf = nullptr;
    _objHintPtsTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
