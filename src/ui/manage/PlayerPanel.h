#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace model {
class BasePlayerData;
}
namespace platform {
class DisplayObjectContainer;
class Image;
class VNode;
}  // namespace platform
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

// A player's portrait frame: the frame picture, the padlock, the "LOCKED" and "UNLOCKED" caption
// styles, and the portrait `init` makes. The maps register it as "playerPanel", the contract
// screen as "playerFrame". Queued skinning.
class PlayerPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PlayerFrameSkin";
    static constexpr const char* NAME = "playerPanel";
    static constexpr const char* FRAME_NAME = "playerFrame";
    static constexpr double SILHOUETTE_ALPHA = 0.5;

    // `skin`: a new "PlayerFrameSkin" symbol when none.
    explicit PlayerPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    // Makes the record's portrait (`_photo`), standing on the caption line, with a dark
    // silhouette over it when the player is locked and not in the user's team. With a container,
    // empties it and draws the frame, the portrait, the silhouette and (when locked and
    // `showLocker`) the padlock into it.
    void init(const model::BasePlayerData& data, platform::DisplayObjectContainer* container = nullptr,
              bool scaleToFrame = false, double offsetX = 0, double borderY = 0, double offsetY = 0,
              bool showLocker = true);

    view::CachedTextField* _playerRedTf = nullptr;
    view::CachedTextField* _playerGreenTf = nullptr;
    view::CachedSprite* _bg = nullptr;
    view::CachedSprite* _locker = nullptr;
    // The portrait of the last init (in the container it drew into, else kept for takePhoto).
    platform::Image* _photo = nullptr;
    std::unique_ptr<platform::Image> takePhoto() { return std::move(_ownPhoto); }
    // Whether the last init showed its player as locked.
    bool shownLocked() const { return _shownLocked; }

    void dispose() override;

  private:
    std::unique_ptr<platform::Image> _ownPhoto;
    bool _shownLocked = false;
};

}  // namespace ui
