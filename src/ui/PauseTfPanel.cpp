/*
 * Binds three named parts of a skin symbol to the panel's pointers, creating the symbol itself
 * when the caller passes none.
 */
#include "ui/PauseTfPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

PauseTfPanel::PauseTfPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_pauseBTf", &_pauseBTf);
    declarePart("_pauseTitleTf", &_pauseTitleTf);
    declarePart("_playIcon", &_playIcon);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_pauseBTf", CHARSET}, {"_pauseTitleTf", CHARSET}});
}

void PauseTfPanel::dispose() {
    // Nulled ahead of the base dispose, so a later reader finds null and not a part that is gone.
    _pauseBTf = _pauseTitleTf = nullptr;
    _playIcon = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
