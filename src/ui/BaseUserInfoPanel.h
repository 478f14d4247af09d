#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "kw/ui/core/DisplaySkinner.h"
#include "kw/ui/core/SkinnedSprite.h"
#include "ui/ProfileWatch.h"

namespace platform {
class Image;
class Sprite;
class VNode;
}  // namespace platform
namespace view {
class CachedTextField;
}

namespace ui {

// The boxed coin and cash balances. After every save of the profile it redraws both and floats
// what changed beside the changed count for a moment: "+1 250" after a gain, "-2 500" after a
// purchase. Its count fields are also the coin and cash number styles other screens copy.
// Screens register one per scene as "userInfoPanel" and fetch that one.
class BaseUserInfoPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* NAME = "userInfoPanel";
    static constexpr const char* SKIN = "UserInfoSkin";
    static constexpr const char* PLATE = "userInfoBg";
    // Digits, the blank of the groups and the signs of the deltas.
    static constexpr const char* COUNT_CHARSET = "0123456789+- ";
    static constexpr unsigned DELTA_TWEEN_LEFT = 0;
    static constexpr unsigned DELTA_TWEEN_RIGHT = 1;
    static constexpr double PLATE_SCALE = 1.5;
    static constexpr double PANEL_SCALE = 1.1;  // times the UI scale
    static constexpr double DELTA_DROP = 25;    // units below the count's line where a delta starts
    static constexpr double DELTA_GAP_LEFT = 20, DELTA_GAP_RIGHT = 80;  // units
    static constexpr double ICON_GAP = 5;                               // units after a count
    static constexpr double DELTA_DELAY = 0.2, DELTA_FADE_IN = 0.8;     // s
    static constexpr double DELTA_SWING = 0.8;                          // s each way
    static constexpr int DELTA_SWINGS = 2;         // after the rise, when deltas are removed
    static constexpr double DELTA_FADE_OUT = 0.5;  // s

    // `skin`: a symbol with the text fields "_goldsTf" and "_ppTf" (a new "UserInfoSkin" when
    // none). Skinned at once, so the counts' glyphs are asked for in the scene being registered.
    explicit BaseUserInfoPanel(std::unique_ptr<platform::VNode> skin = nullptr,
                               kw::DisplaySkinner::Charsets tfCharsets = {});
    ~BaseUserInfoPanel() override;

    // Starts following the profile. `previousGold` and `previousPp` are amounts just gained that
    // float at once.
    void init(int32_t previousGold = 0, int32_t previousPp = 0, bool removeOnComplete = true,
              unsigned deltaTweenSide = DELTA_TWEEN_LEFT);
    // Draws both balances and floats their differences from the base balances.
    void update();
    // Every delta still floating goes.
    void hideTweens();
    void dispose() override;

    platform::Image* _bg = nullptr;
    view::CachedTextField* _goldsTf = nullptr;
    view::CachedTextField* _ppTf = nullptr;

    // The delta texts on the panel now, oldest first.
    const std::vector<platform::Sprite*>& deltas() const { return _deltas; }
    platform::Image* coinIcon() const { return _coinIcon; }
    platform::Image* cashIcon() const { return _cashIcon; }
    bool following() const { return _watch.listening(); }

  private:
    void changed();
    void floatDelta(int32_t delta, view::CachedTextField& count);
    void dropDelta(platform::Sprite* delta);
    platform::Image* placeIcon(platform::Image* icon, const char* art, const view::CachedTextField& count);

    ProfileWatch _watch;
    int32_t _previousGold = 0, _previousPP = 0;
    bool _remove = true;
    unsigned _deltaTweenSide = DELTA_TWEEN_LEFT;
    platform::Image* _coinIcon = nullptr;
    platform::Image* _cashIcon = nullptr;
    std::vector<platform::Sprite*> _deltas;
};

}  // namespace ui
