/*
 * Fills the banner's three text styles by part name: the constructor declares the field each part
 * goes to, then applies the given skin tree or, if that is null, one created from SKIN.
 */
#include "ui/gamescreen/BigScorePanelSkin.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/gamescreen/ScorePanelSkin.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

BigScorePanelSkin::BigScorePanelSkin(std::unique_ptr<platform::VNode> skin) {
    // The parts are declared before applySkin(), which needs to know where to put them.
    declarePart("_meTf", &_meTf);
    declarePart("_otherTf", &_otherTf);
    declarePart("_scoreTfB", &_scoreTfB);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_meTf", ScorePanelSkin::NAME_CHARSET},
                                   {"_otherTf", ScorePanelSkin::NAME_CHARSET},
                                   {"_scoreTfB", ScorePanelSkin::NUMBER_CHARSET}});
}

// The pointers are cleared first, so none outlives the parts the base class disposes of.
void BigScorePanelSkin::dispose() {
    _meTf = _otherTf = _scoreTfB = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
