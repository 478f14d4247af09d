/*
 * Runs an invisible message whose only visible effect is the owner's callback, made after the out
 * timer and a short tween.
 */
#include "ui/ingame/KickOff.h"

namespace ui {

namespace {
constexpr double CALLBACK_DELAY = 0.35;  // s on the animation clock after the out time
}

void KickOff::display(std::function<void()> onComplete, uint32_t textColor, const std::string& logoTeam,
                      bool isWorldCupFlag) {
    Message::display(std::move(onComplete), textColor, logoTeam, isWorldCupFlag);
    setVisible(false);
    // Tweening alpha to its present value changes nothing; it serves purely as a delay.
    startOutTimer([this] { animate(this, CALLBACK_DELAY, {{"alpha", alpha()}}, 0, [this] { finish(); }); });
}

void KickOff::finish() {
    callOnComplete();
}

void KickOff::loadAssets() {}

void KickOff::dispose() {
    cancelOutTimer();
    Message::dispose();
}

}  // namespace ui
