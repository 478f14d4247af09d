/*
 * Keeps three art parts as templates and stamps scaled copies of them into whatever container
 * init() is given. Placement follows one chain: the card is set from its bottom edge, the price
 * line from the card, and the plate from the price line. The constructor has to find the parts
 * first; if one is missing, init() empties the container and draws nothing.
 */
#include "ui/contract/PlayerContractPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "model/BasePlayerData.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

PlayerContractPanel::PlayerContractPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_contractOff", &_contractOff);
    declarePart("_unlockBtn", &_unlockBtn);
    declarePart("_unlockTf", &_unlockTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false, {{"_unlockTf", PRICE_CHARSET}});
    if (_contractOff) _contractOff->setScale(PART_SCALE);
    if (_unlockBtn) _unlockBtn->setScale(PART_SCALE);
}

void PlayerContractPanel::init(const model::BasePlayerData& data, bool hasPlayer,
                               platform::DisplayObjectContainer* container) {
    auto& into = container ? *container : *this;
    // Emptying comes before the early return, so a redraw after the player is hired removes the
    // old badge.
    into.removeChildren(0, -1, true);
    if (data.price() == 0 || hasPlayer || !_contractOff || !_unlockBtn || !_unlockTf) return;

    auto card = _contractOff->clone();
    card->setScale(PART_SCALE);
    card->setPosition(0, CARD_BOTTOM - card->height());
    auto* cardPtr = into.addChild(std::move(card));

    const double fieldY = cardPtr->y() + _unlockTf->y() * PART_SCALE;
    auto plate = _unlockBtn->clone();
    plate->setScale(PART_SCALE);
    // BUTTON_ABOVE is measured from the plate's middle: with fieldY 250 and a plate 40 high, y is
    // 250 - 15 - 20 = 215.
    plate->setPosition((cardPtr->width() - plate->width()) / 2, fieldY - BUTTON_ABOVE - plate->height() / 2);
    into.addChild(std::move(plate));

    auto field = _unlockTf->clone();
    field->setHAlign(platform::HAlign::Left);
    auto price = field->flattenCopy(std::to_string(data.price()), true);
    if (price) price->setScale(PART_SCALE);
    auto cash = view::AssetsManager::instance().createImage("cash");
    const double textWidth = price ? price->width() : 0;
    const double total = textWidth + ICON_GAP + cash->width();
    // Price and cash icon are centred as one group: on a card 200 wide, a 60 wide text and a 30
    // wide icon total 92, so the text starts at 54 and the icon at 116.
    const double left = (cardPtr->width() - total) / 2;
    const double fieldHeight = _unlockTf->height() * PART_SCALE;
    if (price) {
        price->setPosition(left, fieldY + (fieldHeight - price->height()) / 2);
        into.addChild(std::move(price));
    }
    cash->setPosition(left + textWidth + ICON_GAP, fieldY + (fieldHeight - cash->height()) / 2);
    into.addChild(std::move(cash));
}

void PlayerContractPanel::dispose() {
    _contractOff = _unlockBtn = nullptr;
    _unlockTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
