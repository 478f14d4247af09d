/*
 * Binds the text fields of a world card's plate to the parts of its skin and lets go of them on
 * dispose. The constructor declares the parts, installs the part factory and then applies the
 * skin, and that order matters because applying it relies on both.
 */
#include "ui/mapselector/WorldPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

WorldPanel::WorldPanel(std::unique_ptr<platform::VNode> skin) {
    // Each name is the key that ties a field to its skin part, and the charset table below uses
    // the same names, so a renamed part has to change in both places.
    declarePart("_wDiamondsTf", &_wDiamondsTf);
    declarePart("_wDiamondsFullTf", &_wDiamondsFullTf);
    declarePart("_wRubyTf", &_wRubyTf);
    declarePart("_wRubyFullTf", &_wRubyFullTf);
    declarePart("_worldNameTf", &_worldNameTf);
    declarePart("_worldCompletedTf", &_worldCompletedTf);
    declarePart("_worldUnlockTf", &_worldUnlockTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    // The completed and unlock texts have no charset entry here.
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_wDiamondsTf", COUNTER_CHARSET},
                                   {"_wDiamondsFullTf", COUNTER_CHARSET},
                                   {"_wRubyTf", COUNTER_CHARSET},
                                   {"_wRubyFullTf", COUNTER_CHARSET},
                                   {"_worldNameTf", NAME_CHARSET}});
}

void WorldPanel::dispose() {
    // These fields are borrowed views of the skin's parts, so they are nulled, not deleted, before
    // the base disposes.
    _wDiamondsTf = nullptr;
    _wDiamondsFullTf = nullptr;
    _wRubyTf = nullptr;
    _wRubyFullTf = nullptr;
    _worldNameTf = nullptr;
    _worldCompletedTf = nullptr;
    _worldUnlockTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
