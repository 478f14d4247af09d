/*
 * Builds the panel from a given skin or a new SKIN symbol, binding its two text fields by name.
 */
#include "ui/TutorialTfPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

TutorialTfPanel::TutorialTfPanel(std::unique_ptr<platform::VNode> skin) {
    // The parts are declared and the factory installed before attachSkin(), which does the
    // binding.
    declarePart("_hintTf", &_hintTf);
    declarePart("_hint2Tf", &_hint2Tf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false,
                                   {{"_hintTf", HINT_CHARSET}, {"_hint2Tf", HINT_CHARSET}});
}

void TutorialTfPanel::dispose() {
    // The fields belong to the skin's tree, so the pointers are dropped before it is disposed.
    _hintTf = _hint2Tf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
