#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}
namespace view {
class CachedTextField;
}

namespace ui {

// The text styles of the big score banner, registered as "bigScorePanel": both side names and the
// score. Empty until the scene's loading queue has run its skinning.
class BigScorePanelSkin : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "BigScorePanelSkin";
    static constexpr const char* ART_NAME = "bigScorePanel";
    static constexpr const char* BACKGROUND = "bigScoreBg";

    explicit BigScorePanelSkin(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _meTf = nullptr;
    view::CachedTextField* _otherTf = nullptr;
    view::CachedTextField* _scoreTfB = nullptr;

    void dispose() override;
};

}  // namespace ui
