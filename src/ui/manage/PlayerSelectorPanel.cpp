/*
 * Holds the selector's two texts and an arrow that blinks while selected. The constructor applies
 * the skin and hides the arrow; select() shows it with an endless fade, and unSelect() stops the
 * fade and hides it again.
 */
#include "ui/manage/PlayerSelectorPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

PlayerSelectorPanel::PlayerSelectorPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_playerSelectorTf", &_playerSelectorTf);
    declarePart("_pPositionTf", &_pPositionTf);
    declarePart("_arrow", &_arrow);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false,
                                   {{"_playerSelectorTf", TEXT_CHARSET}, {"_pPositionTf", TEXT_CHARSET}});
    if (_arrow) _arrow->setVisible(false);
}

void PlayerSelectorPanel::select() {
    if (!_arrow) return;
    _arrow->setVisible(true);
    // An earlier fade may have been stopped halfway, so each blink starts from full opacity.
    _arrow->setAlpha(1);
    platform::Tweener::to(_arrow, BLINK, {{"alpha", 0}}, {.repeat = -1, .yoyo = true});
}

void PlayerSelectorPanel::unSelect() {
    if (!_arrow) return;
    // The fade repeats without end, so it has to be stopped explicitly.
    platform::Tweener::killTweensOf(static_cast<const platform::DisplayObject*>(_arrow));
    _arrow->setVisible(false);
}

void PlayerSelectorPanel::dispose() {
    // Must come before _arrow is cleared, since unSelect() does nothing without it and the fade
    // would keep running.
    unSelect();
    _playerSelectorTf = _pPositionTf = nullptr;
    _arrow = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
