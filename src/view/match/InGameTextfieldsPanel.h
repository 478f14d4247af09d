#pragma once
#include <memory>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class VNode;
}

namespace view {

class CachedTextField;

// The two looks of the players' name tags on the pitch, registered by the match screens as
// "ingameTextFields": an ordinary player's and a contract player's. Empty until the scene's loading
// queue has run its skinning.
class InGameTextfieldsPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "InGameTextfields";
    static constexpr const char* ART_NAME = "ingameTextFields";
    static constexpr const char* CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,':-?";

    // A new "InGameTextfields" symbol when no skin is given.
    explicit InGameTextfieldsPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    CachedTextField* _playerNameTf = nullptr;
    CachedTextField* _starPlayerNameTf = nullptr;

    void dispose() override;
};

}  // namespace view
