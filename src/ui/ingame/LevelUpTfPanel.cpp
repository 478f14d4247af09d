/*
 * Applies the vector skin that holds the line's text field, letting applySkin fill
 * _objectiveCompTf through the address declared under the same name.
 */
#include "ui/ingame/LevelUpTfPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

LevelUpTfPanel::LevelUpTfPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_objectiveCompTf", &_objectiveCompTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "", {{"_objectiveCompTf", CHARSET}});
}

void LevelUpTfPanel::dispose() {
    // Cleared before the base is disposed, so the panel never hands out a stale field.
    _objectiveCompTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
