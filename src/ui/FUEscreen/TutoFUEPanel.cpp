/*
 * Skins a panel around one declared text field, limited to the help charset, left-aligned and not
 * auto-scaled; dispose() clears the pointer to that field before the base class disposes.
 */
#include "ui/FUEscreen/TutoFUEPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

TutoFUEPanel::TutoFUEPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_mainObjectiveDescTf", &_mainObjectiveDescTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false, {{"_mainObjectiveDescTf", HELP_CHARSET}});
    // The settings are skipped when skinning has left the field null.
    if (_mainObjectiveDescTf) {
        _mainObjectiveDescTf->setHAlign(platform::HAlign::Left);
        _mainObjectiveDescTf->setAutoScale(false);
    }
}

void TutoFUEPanel::dispose() {
    _mainObjectiveDescTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
