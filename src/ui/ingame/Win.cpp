/*
 * Fits the banner to the stage width, fades it in, then flies in the word and, if given, the
 * badge. The out timer sends both off before the banner fades and the owner is called.
 */
#include "ui/ingame/Win.h"

#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr const char* BANNER = "win_bg";
constexpr const char* WORD = "WIN";
}  // namespace

void Win::display(std::function<void()> onComplete, uint32_t textColor, const std::string& logoTeam,
                  bool isWorldCupFlag) {
    Message::display(std::move(onComplete), textColor, logoTeam, isWorldCupFlag);
    playSound("GingleWin");
    const double W = platform::NativeStage::instance().stageWidth();
    // This image serves only to measure the art: 500 px on a 1000 px stage gives a ratio of 2.
    double artWidth = view::AssetsManager::instance().createImage(BANNER)->width();
    _scaleRatio = artWidth > 0 ? W / artWidth : 1;
    showBanner(BANNER, _scaleRatio, _scaleRatio, [this, W, textColor, logoTeam] {
        double left = (W - getLettersWidth(WORD, GRAY_COLOR)) / 2;
        tweenLetters(WORD, left, GRAY_COLOR, 0.2, 0.9, textColor);
        if (!logoTeam.empty()) tweenBadgeTeam(logoTeam, left, 0.2, 0.3);
    });
    // Whether a badge was asked for is captured now, as the timer fires after display() has
    // returned.
    startOutTimer([this, placed = !logoTeam.empty()] {
        if (placed) tweenOutBadge();
        bannerOut();
    });
}

void Win::loadAssets() {
    registerArt(BANNER);
}

void Win::dispose() {
    cancelOutTimer();
    if (_bg) platform::Tweener::killTweensOf(platform::tweenTarget(_bg));
    Message::dispose();
}

}  // namespace ui
