/*
 * Binds the two name-tag text fields to parts of a skin, limiting both to the characters in
 * CHARSET.
 */
#include "view/match/InGameTextfieldsPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace view {

InGameTextfieldsPanel::InGameTextfieldsPanel(std::unique_ptr<platform::VNode> skin) {
    // Declared before applySkin, so that skinning knows which pointers to fill.
    declarePart("_playerNameTf", &_playerNameTf);
    declarePart("_starPlayerNameTf", &_starPlayerNameTf);
    SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_playerNameTf", CHARSET}, {"_starPlayerNameTf", CHARSET}});
}

void InGameTextfieldsPanel::dispose() {
    // Cleared first, so neither pointer outlasts the parts the base class disposes of.
    _playerNameTf = nullptr;
    _starPlayerNameTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace view
