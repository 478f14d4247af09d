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

// The text style of the coins-won panel's amount, registered as "goldWonPanel".
class GoldWonSkin : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "GoldWonSkin";
    static constexpr const char* ART_NAME = "goldWonPanel";
    static constexpr const char* AMOUNT_CHARSET = "0123456789+ ";

    explicit GoldWonSkin(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _goldsWonTf = nullptr;

    void dispose() override;
};

}  // namespace ui
