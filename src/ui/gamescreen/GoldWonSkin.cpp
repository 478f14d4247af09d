/*
 * Binds the skin's one text style to _goldsWonTf, which GoldWonPanel clones for its amount. The
 * part is declared before the skin is applied, so skinning has a slot to fill.
 */
#include "ui/gamescreen/GoldWonSkin.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

GoldWonSkin::GoldWonSkin(std::unique_ptr<platform::VNode> skin) {
    declarePart("_goldsWonTf", &_goldsWonTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "", {{"_goldsWonTf", AMOUNT_CHARSET}});
}

void GoldWonSkin::dispose() {
    _goldsWonTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
