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

// The text styles of the match's score panel, registered as "scorePanel": the two side names, the
// score, the match time with its label, the extra-time notice and the replay mark. Empty until the scene's
// loading queue has run its skinning.
class ScorePanelSkin : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "ScorePanel";
    static constexpr const char* ART_NAME = "scorePanel";
    static constexpr const char* BACKGROUND = "scorePanelBg";
    static constexpr const char* NAME_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-'";
    static constexpr const char* NUMBER_CHARSET = " 0123456789:-R";

    // A new "ScorePanel" symbol when no skin is given.
    explicit ScorePanelSkin(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _homeTf = nullptr;
    view::CachedTextField* _awayTf = nullptr;
    view::CachedTextField* _scoreTf = nullptr;
    view::CachedTextField* _timeTf = nullptr;
    view::CachedTextField* _chronoTf = nullptr;
    view::CachedTextField* _extraTf = nullptr;
    view::CachedTextField* _replayTf = nullptr;
    // The scorer's name beside his portrait after a goal.
    view::CachedTextField* _scoreGoalTf = nullptr;

    void dispose() override;
};

}  // namespace ui
