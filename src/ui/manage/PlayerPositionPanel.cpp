/*
 * Draws a player's role label on a plate, keeping the skin's own parts as templates. Each init
 * adds a fresh copy of the plate and then the label on top, so one panel can serve several
 * containers.
 */
#include "ui/manage/PlayerPositionPanel.h"

#include "gameplay/Position.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "model/BasePlayerData.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

PlayerPositionPanel::PlayerPositionPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_bg", &_bg);
    declarePart("_playerPositionTf", &_playerPositionTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "");
}

void PlayerPositionPanel::init(const model::BasePlayerData& pData,
                               platform::DisplayObjectContainer* container) {
    if (!container) container = this;
    // Parts that the skin has not bound are null, and then nothing is drawn.
    if (!_bg || !_playerPositionTf) return;
    auto plate = _bg->clone();
    plate->setPosition(_bg->x(), _bg->y());
    plate->setScaleX(_bg->scaleX());
    plate->setScaleY(_bg->scaleY());
    // Nothing is removed first, so another call on the same container adds a second plate over the
    // first.
    container->addChild(std::move(plate));
    // Set before the copy is made, so the label is fitted to it: a plate 200 wide leaves 180.
    _playerPositionTf->setWidth(_bg->width() - LABEL_INSET);
    if (auto label = _playerPositionTf->flattenCopy(gameplay::Position::roleToLabel(pData.role()), true))
        container->addChild(std::move(label));
}

void PlayerPositionPanel::dispose() {
    _bg = nullptr;
    _playerPositionTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
