/*
 * Draws the move stick and switches it between a lit and an idle look. A touch lights it and
 * cancels the pending fade; release schedules a new one on the match clock. When that fires,
 * fadeStick hides the link and tweens the knob's alpha down, and nextFrame then swaps in the idle
 * frame.
 */
#include "view/match/ControlStick.h"

#include <algorithm>

#include "model/GameSession.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweener.h"
#include "view/AssetsManager.h"
#include "view/FrameClip.h"

namespace view {

namespace {
constexpr double PI = 3.141592653589793;
}

ControlStick::ControlStick() {
    auto& assets = AssetsManager::instance();
    auto bg = assets.createImage("StickBg");
    bg->setScale(BG_SCALE);
    bg->setTouchable(false);
    // Behind the knob the base class gave.
    _background = addChildAt(std::move(bg), 0);
    auto link = assets.createImage("StickLink");
    link->setScale(LINK_SCALE);
    _link = addChildAt(std::move(link), 1);
    auto knob = assets.createClip("Stick");
    knob->setScale(KNOB_SCALE);
    knob->setTouchable(false);
    _knob = static_cast<FrameClip*>(setKnob(std::move(knob)));
    // Read after the scale is set, so this is half the knob's width as enlarged by KNOB_SCALE.
    stickSize = _knob->width() / 2;
    // Lit until the match screen starts the first fade.
    _link->setVisible(false);
    _knob->setCurrentFrame(0);
}

ControlStick::~ControlStick() {
    cancelFade();
}

// A value of -1 means no fade is pending. The id is forgotten even when the clock is gone and
// there is nothing to cancel.
void ControlStick::cancelFade() {
    if (_fade >= 0 && model::GameSession::sharedClock()) model::GameSession::cancelTimeout(_fade);
    _fade = -1;
}

void ControlStick::scheduleFade(int delay) {
    cancelFade();
    // Without a match clock (a screen outside a match) the stick simply stays lit.
    if (!model::GameSession::sharedClock()) return;
    _fade = model::GameSession::delegateTimeout(
        [this] {
            // This timeout has already fired, so its id is cleared before fadeStick calls
            // cancelFade.
            _fade = -1;
            fadeStick();
        },
        delay);
}

void ControlStick::lit() {
    if (!_knob) return;
    // A fade still running would go on lowering the alpha set below.
    platform::Tweener::killTweensOf(platform::tweenTarget(_knob));
    _background->setVisible(true);
    _link->setVisible(true);
    _knob->setAlpha(1);
    _knob->setCurrentFrame(0);
}

void ControlStick::startTouch(double x, double y) {
    Stick::startTouch(x, y);
    lit();
    cancelFade();
}

void ControlStick::beginTouch(double angle, double dist) {
    // The first deflection is stretched by a fifth and capped: with stickSize 60, a distance of 40
    // gives 48, and 50 or more gives 60.
    Stick::beginTouch(angle, std::min(stickSize, 1.2 * dist));
    _link->setRotation(PI - angle);
}

void ControlStick::moveTouch(double angle, double dist) {
    Stick::moveTouch(angle, dist);
    _link->setRotation(PI - angle);
}

void ControlStick::releaseTouch(double x, double y) {
    Stick::releaseTouch(x, y);
    scheduleFade(RELEASE_FADE_DELAY);
}

void ControlStick::start(int delay) {
    scheduleFade(delay);
}

void ControlStick::highlightStick() {
    lit();
    start(HIGHLIGHT_FADE_DELAY);
}

void ControlStick::fadeStick() {
    if (!_knob) return;
    setAlpha(1);
    _link->setVisible(false);
    cancelFade();
    platform::Tweener::killTweensOf(platform::tweenTarget(_knob));
    platform::TweenOptions o;
    o.onComplete = [this] { nextFrame(); };
    platform::Tweener::to(_knob, FADE_SECONDS, {{"alpha", FADED_ALPHA}}, std::move(o));
}

void ControlStick::nextFrame() {
    // A visible link means the stick was lit again, so the idle frame must not replace the lit
    // one.
    if (!_knob || _link->visible()) return;
    _knob->setAlpha(1);
    // Full alpha returns with the idle frame; a one-frame clip stays on frame 0.
    _knob->setCurrentFrame(std::min(1, _knob->numFrames() - 1));
}

void ControlStick::dispose() {
    cancelFade();
    // The tween's completion callback holds this, so it is killed while the knob pointer is still
    // at hand.
    if (_knob) platform::Tweener::killTweensOf(platform::tweenTarget(_knob));
    _knob = nullptr;
    _background = nullptr;
    _link = nullptr;
    Stick::dispose();
}

}  // namespace view
