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

// The plate that names a player's roles, on the contract screen ("positionPanel"; the manage
// screen registers one as "playerPositionPanel"). Queued skinning.
class PlayerPositionPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PlayerPositionSkin";
    static constexpr const char* NAME = "positionPanel";
    static constexpr const char* MANAGE_NAME = "playerPositionPanel";
    static constexpr double LABEL_INSET = 20;  // units the label is narrower than the plate

    explicit PlayerPositionPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    // Draws a copy of the plate and the record's role label, fitted to it, into `container` (the
    // holder itself when none).
    void init(const model::BasePlayerData& pData, platform::DisplayObjectContainer* container = nullptr);

    view::CachedSprite* _bg = nullptr;
    view::CachedTextField* _playerPositionTf = nullptr;

    void dispose() override;
};

}  // namespace ui
