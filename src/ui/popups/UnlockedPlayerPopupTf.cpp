/*
 * Ties the text styles of a skin to named fields: the constructor declares each part, then applies
 * the skin, and dispose clears the fields before the base class is disposed.
 */
#include "ui/popups/UnlockedPlayerPopupTf.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

UnlockedPlayerPopupTf::UnlockedPlayerPopupTf(std::unique_ptr<platform::VNode> skin) {
    // The strings must match the part names in the skin, and they are declared before applySkin so
    // that each part has a field to go to.
    declarePart("_unlockedPlayerTitleTf", &_unlockedPlayerTitleTf);
    declarePart("_unlockedPlayerDescTf", &_unlockedPlayerDescTf);
    declarePart("_unlockedPlayerPositionTf", &_unlockedPlayerPositionTf);
    declarePart("_unlockedPlayerNumGames", &_unlockedPlayerNumGames);
    declarePart("_unlockedPlayerGoldTf", &_unlockedPlayerGoldTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "");
}

void UnlockedPlayerPopupTf::dispose() {
    _unlockedPlayerTitleTf = _unlockedPlayerDescTf = _unlockedPlayerPositionTf = nullptr;
    _unlockedPlayerNumGames = _unlockedPlayerGoldTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
