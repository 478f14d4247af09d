/*
 * Loads a skin into a sprite and exposes its title field through `_title`.
 */
#include "view/match/StaminaTfPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace view {

StaminaTfPanel::StaminaTfPanel(std::unique_ptr<platform::VNode> skin) {
    // Declared before applySkin, which fills the declared parts by name from the skin.
    declarePart("_title", &_title);
    SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "", {{"_title", CHARSET}});
}

void StaminaTfPanel::dispose() {
    _title = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace view
