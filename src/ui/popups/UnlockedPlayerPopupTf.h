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

// The text styles of the unlocked-player popup ("unlockedPlayerPopupTf"); queued skinning.
class UnlockedPlayerPopupTf : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "unlockedPlayerPopupTf";
    static constexpr const char* NAME = "unlockedPlayerPopupTf";

    // A new "unlockedPlayerPopupTf" symbol when no skin is given.
    explicit UnlockedPlayerPopupTf(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _unlockedPlayerTitleTf = nullptr;
    view::CachedTextField* _unlockedPlayerDescTf = nullptr;
    view::CachedTextField* _unlockedPlayerPositionTf = nullptr;
    view::CachedTextField* _unlockedPlayerNumGames = nullptr;
    view::CachedTextField* _unlockedPlayerGoldTf = nullptr;

    void dispose() override;
};

}  // namespace ui
