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

// The results screen's text styles, registered as "screensTextFields": statistics values, the final
// score and the goal times. Empty until the scene's loading queue has run its skinning.
class EndScreenTfPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "EndScreenTextfields";
    static constexpr const char* NAME = "screensTextFields";
    static constexpr const char* GREEN_CHARSET = "0123456789% ";
    static constexpr const char* SCORE_CHARSET = "0123456789 -";
    static constexpr const char* AMOUNT_CHARSET = "+0123456789";
    static constexpr const char* GOAL_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:";

    // A new "EndScreenTextfields" symbol when no skin is given.
    explicit EndScreenTfPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _greenTf = nullptr;
    view::CachedTextField* _endScoreTf = nullptr;
    view::CachedTextField* _scoreGoalTf = nullptr;
    // The coins and the cash won, bright on the dark results.
    view::CachedTextField* _goldsTf = nullptr;
    view::CachedTextField* _ppTf = nullptr;

    void dispose() override;
};

}  // namespace ui
