/*
 * Skins the missing diamonds' number at once, from the given symbol or a new one, and opens its
 * parts to touches.
 */
#include "ui/arcade/WorldDiamondPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

WorldDiamondPanel::WorldDiamondPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_worldDiamondsTf", &_worldDiamondsTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false, {{"_worldDiamondsTf", DIGITS}});
    // Needs the skin's children in place, so it has to follow attachSkin.
    for (const auto& child : children()) child->setTouchable(true);
}

void WorldDiamondPanel::dispose() {
    _worldDiamondsTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
