/*
 * Shows the draw announcement: a banner as wide as the stage, then the word's letters, both
 * removed when the out timer started by display() fires.
 */
#include "ui/ingame/Draw.h"

#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"

namespace ui {

namespace {
constexpr const char* BANNER = "draw_bg";
constexpr const char* WORD = "DRAW!";
constexpr double REFERENCE_WIDTH = 600;
}  // namespace

void Draw::display(std::function<void()> onComplete, uint32_t textColor, const std::string& logoTeam,
                   bool isWorldCupFlag) {
    Message::display(std::move(onComplete), textColor, logoTeam, isWorldCupFlag);
    playSound("Draw");
    const double W = platform::NativeStage::instance().stageWidth();
    // A 1200-unit stage gives a ratio of 2.
    _scaleRatio = W / REFERENCE_WIDTH;
    showBanner(BANNER, W, _scaleRatio, [this, W] {
        tweenLetters(WORD, (W - getLettersWidth(WORD, GRAY_COLOR)) / 2, GRAY_COLOR, 0.2, 0.3);
    });
    startOutTimer([this] { bannerOut(); });
}

void Draw::loadAssets() {
    registerArt(BANNER);
}

void Draw::dispose() {
    // The timer's callback holds a raw `this`, so it must not outlive the message.
    cancelOutTimer();
    if (_bg) platform::Tweener::killTweensOf(platform::tweenTarget(_bg));
    Message::dispose();
}

}  // namespace ui
