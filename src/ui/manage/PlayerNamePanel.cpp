/*
 * Binds the name text and its plate to fields and applies the skin within the constructor, so the
 * text box can be resized there.
 */
#include "ui/manage/PlayerNamePanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

PlayerNamePanel::PlayerNamePanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_playerNameTf", &_playerNameTf);
    declarePart("_bg", &_bg);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false, {});
    // Doubles the box as the skin drew it: 30 units high becomes 60.
    if (_playerNameTf) _playerNameTf->setHeight(2 * _playerNameTf->boxHeight());
}

void PlayerNamePanel::dispose() {
    _playerNameTf = nullptr;
    _bg = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
