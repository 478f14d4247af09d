/*
 * Skins the number shown on a reached step, declaring its digit field before the skin is applied
 * and making a new symbol when none is given.
 */
#include "ui/arcade/StepUnlockedPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

StepUnlockedPanel::StepUnlockedPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_stepUnlockedTf", &_stepUnlockedTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "", {{"_stepUnlockedTf", DIGITS}});
}

void StepUnlockedPanel::dispose() {
    // Dropped first, so no pointer into the skin outlives it.
    _stepUnlockedTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
