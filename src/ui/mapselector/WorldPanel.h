#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}
namespace view {
class CachedTextField;
}  // namespace view

namespace ui {

// The plate of one world card and the styles of its texts ("worldPanel_" + i,
// "alternworldPanel_" + j, "worldPanel_fake"). The selector hides the seven fields and copies them.
// Queued skinning.
class WorldPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "worldSkin";
    static constexpr const char* COUNTER_CHARSET = "0123456789/ ";
    static constexpr const char* NAME_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+?-";

    // A new "worldSkin" symbol when no skin is given.
    explicit WorldPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _wDiamondsTf = nullptr;
    view::CachedTextField* _wDiamondsFullTf = nullptr;
    view::CachedTextField* _wRubyTf = nullptr;
    view::CachedTextField* _wRubyFullTf = nullptr;
    view::CachedTextField* _worldNameTf = nullptr;
    view::CachedTextField* _worldCompletedTf = nullptr;
    view::CachedTextField* _worldUnlockTf = nullptr;

    void dispose() override;
};

}  // namespace ui
