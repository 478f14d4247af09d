/*
 * Skins the number shown on a locked step, declaring its digit field before the skin is applied
 * and making a new symbol when none is given.
 */
#include "ui/arcade/StepLockedPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

StepLockedPanel::StepLockedPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_stepLockedTf", &_stepLockedTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "", {{"_stepLockedTf", DIGITS}});
}

void StepLockedPanel::dispose() {
    // Dropped first, so no pointer into the skin outlives it.
    _stepLockedTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
