/*
 * Binds two named text fields of a skin to the panel's member pointers and clears them on dispose.
 */
#include "ui/ObjectivePanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

ObjectivePanel::ObjectivePanel(std::unique_ptr<platform::VNode> skin) {
    // Both parts are declared before applySkin(), which is given the skin they are to be found in.
    declarePart("_objectiveTitleTf", &_objectiveTitleTf);
    declarePart("_mainObjectiveDescTf", &_mainObjectiveDescTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "");
}

void ObjectivePanel::dispose() {
    _objectiveTitleTf = _mainObjectiveDescTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
