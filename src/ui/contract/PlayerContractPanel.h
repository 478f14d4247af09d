#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace model {
class BasePlayerData;
}
namespace platform {
class DisplayObjectContainer;
class VNode;
}  // namespace platform
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

// The hire-price badge of a player the user does not own: a contract card, a button plate and the
// price in cash. One panel draws the badge of every page into a container of the page.
class PlayerContractPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PlayerContractSkin";
    static constexpr const char* NAME = "playerContractPanel";
    static constexpr const char* PRICE_CHARSET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!0123456789., ";
    static constexpr double PART_SCALE = 2;
    static constexpr double CARD_BOTTOM = 326;  // units below the container's top
    static constexpr double BUTTON_ABOVE = 15;  // units between the plate and the price field
    static constexpr double ICON_GAP = 2;       // units

    explicit PlayerContractPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    // Draws the badge into `container` (the panel itself when null), emptied first; nothing for a
    // player of price 0 or one the user owns.
    void init(const model::BasePlayerData& data, bool hasPlayer,
              platform::DisplayObjectContainer* container = nullptr);

    view::CachedSprite* _contractOff = nullptr;
    view::CachedSprite* _unlockBtn = nullptr;
    view::CachedTextField* _unlockTf = nullptr;

    void dispose() override;
};

}  // namespace ui
