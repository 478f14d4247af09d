/*
 * Shows the half-time announcement: a stage-wide strip, then blue letters centred on it, until the
 * out timer started by display() sends the banner out.
 */
#include "ui/ingame/HalfTime.h"

#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"

namespace ui {

namespace {
constexpr const char* BANNER = "half_bg";
constexpr const char* WORD = "HALF-TIME!";
constexpr double REFERENCE_WIDTH = 960;
}  // namespace

void HalfTime::display(std::function<void()> onComplete, uint32_t textColor, const std::string& logoTeam,
                       bool isWorldCupFlag) {
    Message::display(std::move(onComplete), textColor, logoTeam, isWorldCupFlag);
    const double W = platform::NativeStage::instance().stageWidth();
    // A 1920-unit stage gives a ratio of 2.
    _scaleRatio = W / REFERENCE_WIDTH;
    showBanner(BANNER, W, _scaleRatio, [this, W] {
        tweenLetters(WORD, (W - getLettersWidth(WORD, BLUE_COLOR)) / 2, BLUE_COLOR, 0.2, 0.3);
    });
    startOutTimer([this] { bannerOut(); });
}

void HalfTime::loadAssets() {
    registerArt(BANNER);
}

void HalfTime::dispose() {
    // Cancelled before the base teardown, because the pending callback would call bannerOut() on
    // this object.
    cancelOutTimer();
    if (_bg) platform::Tweener::killTweensOf(platform::tweenTarget(_bg));
    Message::dispose();
}

}  // namespace ui
