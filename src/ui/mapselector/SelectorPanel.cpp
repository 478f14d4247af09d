/*
 * Fills the selector's title field from a skin, the caller's or a new one.
 */
#include "ui/mapselector/SelectorPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

SelectorPanel::SelectorPanel(std::unique_ptr<platform::VNode> skin) {
    // Declared before applySkin, which needs to know where the part goes.
    declarePart("_selectorTitleTf", &_selectorTitleTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "", {{"_selectorTitleTf", TITLE_CHARSET}});
}

void SelectorPanel::dispose() {
    // The borrowed pointer is cleared before the base takes the skin down.
    _selectorTitleTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
