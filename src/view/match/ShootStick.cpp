/*
 * Turns one finger's touches into tap, hold or swipe events and draws the swipe. touchHandler()
 * runs the gesture, while the stage's frame event drives onFrame(), which lets the bow's apex lag
 * behind the finger and takes dots away during a flush. touchIndex is -1 between gestures and has
 * to be set from outside before a new touch is heard. Dots and marks are owned by the panel while
 * shown and by the unique_ptr members otherwise; the raw pointers reach them in both places.
 */
#include "view/match/ShootStick.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "math/Vector2D.h"
#include "model/GameSession.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "view/AssetsManager.h"

namespace view {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double TAP_GROW = 2;  // the tap mark grows to twice its size
constexpr double TAP_SECONDS = 0.2;
constexpr double PRESS_PULSE = 5;      // the press mark pulses up to five times its size
constexpr double PRESS_SECONDS = 0.2;  // each way
constexpr double APEX_FREE = 100;      // screen px: below this the apex sits on the finger
constexpr double APEX_LONGEST = 400;   // screen px: from this on the lag stays the largest

double direction(const platform::Point& from, const platform::Point& to) {
    return math::Vector2D::angleBetweenPoints(from.x, from.y, to.x, to.y);
}
}  // namespace

ShootStick::ShootStick(platform::DisplayObjectContainer& panel) : platform::Quad(1, 1), _panel(&panel) {
    auto& assets = AssetsManager::instance();
    for (int i = 0; i < GESTURE_COUNT; ++i) {
        auto dot = assets.createImage("ShootGesture");
        dot->setTouchable(false);
        _trail[static_cast<size_t>(i)] = dot.get();
        _offPanel[static_cast<size_t>(i)] = std::move(dot);
    }
    _tapMarkOwned = assets.createImage("TapGesture");
    _tapMarkOwned->setTouchable(false);
    _tapMark = _tapMarkOwned.get();
    _pressMarkOwned = assets.createImage("PressGesture");
    _pressMarkOwned->setTouchable(false);
    _pressMark = _pressMarkOwned.get();
    if (platform::NativeStage::exists())
        _frameListener = platform::NativeStage::instance().addEventListener(
            platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

ShootStick::~ShootStick() {
    dispose();
}

double ShootStick::scaleK() const {
    return AssetsManager::scale;
}

void ShootStick::unregisterDispatcher() {
    if (_dispatcher) _dispatcher->removeEventListener(_shotListener);
    _dispatcher = nullptr;
}

// Drops the former dispatcher first, as its listener id would otherwise be overwritten and could
// no longer be removed.
void ShootStick::registerDispatcher(platform::EventDispatcher& dispatcher) {
    unregisterDispatcher();
    _dispatcher = &dispatcher;
    _shotListener = dispatcher.addEventListener(gameplay::Ball::SHOT, [this](platform::Event&) { flush(); });
}

void ShootStick::touchHandler(const std::vector<platform::Touch>& touches) {
    // If fewer touches come than touchIndex expects, the last one is taken: 2 becomes 1 with two
    // touches. An empty list gives -1 and ends the call.
    touchIndex = std::min(touchIndex, static_cast<int>(touches.size()) - 1);
    if (touchIndex < 0) return;
    const platform::Touch& t = touches[static_cast<size_t>(touchIndex)];
    _finger = t.global();
    _length = platform::Point::distance({x(), y()}, _finger);
    // A touch during a flush takes the remaining dots off at once, so that beginGesture() can add
    // them all back in order.
    if (_flushing) {
        stopFlush();
        for (size_t i = 0; i < _trail.size(); ++i)
            if (_trail[i]->parent() == _panel) _offPanel[i] = _panel->removeChild(_trail[i]);
    }
    if (t.phase == platform::TouchPhase::Began) {
        _strayed = false;
        beginGesture();
        clearHold();
        dispatchEventWith(STARTED_EVENT);
        if (platform::NativeStage::exists())
            _holdTimer = platform::NativeStage::instance().timers().setTimeout(HOLD_DELAY, [this] {
                _holdTimer = 0;
                hold();
            });
    }
    if (!touched) return;
    // Once set, this stays for the gesture: at scale 1 a finger that goes 45 px out and returns to
    // 10 within 500 ms gets no hold, yet its release still counts as a tap.
    if (!(_length < TAP_DISTANCE * scaleK())) _strayed = true;
    if (t.phase == platform::TouchPhase::Ended) {
        endGesture();
        double k = scaleK();
        if (!pressing() && _length < TAP_DISTANCE * k) {
            dispatchEventWith(TAP_EVENT, _finger);
            if (_tapMark->parent() != _panel) _panel->addChild(std::move(_tapMarkOwned));
            _tapMark->setPosition(_finger.x, _finger.y);
            _tapMark->setScale(k);
            platform::Tweener::killTweensOf(platform::tweenTarget(_tapMark));
            platform::TweenOptions o;
            o.onComplete = [this] {
                if (_tapMark->parent() == _panel) _tapMarkOwned = _panel->removeChild(_tapMark);
            };
            platform::Tweener::to(_tapMark, TAP_SECONDS, {{"scale", TAP_GROW * k}}, std::move(o));
            clearHold();
        } else {
            dispatchEventWith(ENDED_EVENT);
            // Comes after the event, so that a listener can still read pressing().
            clearHold();
        }
    } else if (t.phase == platform::TouchPhase::Moved) {
        updateArc();
        dispatchEventWith(UPDATE_EVENT);
    }
}

void ShootStick::beginGesture() {
    setPosition(_finger.x, _finger.y);
    // The apex starts on the origin (the first move puts it on the finger); the previous point is the
    // screen's corner, which the first move's turn is measured against.
    _dest = _finger;
    _previous = {0, 0};
    _length = 0;
    touched = true;
    for (size_t i = 0; i < _trail.size(); ++i) {
        platform::Image* dot = _trail[i];
        if (dot->parent() == _panel)
            _panel->bringToTop(dot);
        else
            _panel->addChild(std::move(_offPanel[i]));
        dot->setScale(1);
        dot->setVisible(false);
    }
}

void ShootStick::endGesture() {
    touched = false;
    touchIndex = -1;
    if (_flushCall >= 0 && model::GameSession::sharedClock()) model::GameSession::cancelTimeout(_flushCall);
    _flushCall = -1;
    if (model::GameSession::sharedClock())
        _flushCall = model::GameSession::delegateTimeout(
            [this] {
                _flushCall = -1;
                flush();
            },
            FLUSH_DELAY);
}

// The press mark's tween repeats without end, so it is stopped here, before the mark leaves the
// panel.
void ShootStick::clearHold() {
    platform::Tweener::killTweensOf(platform::tweenTarget(_pressMark));
    if (_holdTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_holdTimer);
    _holdTimer = 0;
    if (_pressMark->parent() == _panel) _pressMarkOwned = _panel->removeChild(_pressMark);
    _pressShown = false;
}

void ShootStick::hold() {
    double k = scaleK();
    if (_strayed || !(_length < TAP_DISTANCE * k)) return;
    if (_pressMark->parent() != _panel) _panel->addChild(std::move(_pressMarkOwned));
    _pressShown = true;
    _pressMark->setPosition(_finger.x, _finger.y);
    _pressMark->setScale(k);
    platform::TweenOptions o;
    o.repeat = -1;
    o.yoyo = true;
    o.ease = platform::Ease::Linear;
    platform::Tweener::to(_pressMark, PRESS_SECONDS, {{"scale", PRESS_PULSE * k}}, std::move(o));
}

void ShootStick::updateArc() {
    platform::Point origin{x(), y()};
    _fingerDirection = direction(origin, _finger);
    double previousDirection = direction(origin, _previous);
    double delta = math::Vector2D::substractAngle(_fingerDirection, previousDirection);
    // A turn to the other side, seen from the origin, flips the bow and puts the apex back on the
    // finger. With _arcSide -1, a delta of 0.1 gives -0.1 and flips it to 1.
    if (delta * _arcSide < 0) {
        _arcSide = -_arcSide;
        _dest = _finger;
    } else if (_dest.x == origin.x && _dest.y == origin.y) {
        _dest = _finger;
    }
    redraw();
    _previous = _finger;
}

void ShootStick::updateApex() {
    double c = std::min(std::max(_length, APEX_FREE), APEX_LONGEST) - APEX_FREE;
    // With curveFactor 20, a length up to 100 gives q 1 and the apex jumps onto the finger; 200
    // gives 2.25, closing 44% of the gap per frame; 400 or more gives 4.75, about 21%. This goes
    // on while the finger rests, so the bow flattens.
    double q = 1 + c * 0.25 / curveFactor;
    _dest.x += (_finger.x - _dest.x) / q;
    _dest.y += (_finger.y - _dest.y) / q;
    redraw();
}

void ShootStick::redraw() {
    platform::Point origin{x(), y()};
    double L = _length;
    double f = _fingerDirection;
    // The apex's distance from the chord through the origin and the finger.
    double h = 0;
    double cx = _finger.x - origin.x, cy = _finger.y - origin.y;
    double chord = std::sqrt(cx * cx + cy * cy);
    // The cross product over the chord gives the distance: finger (100, 0) and apex (60, -20),
    // taken from the origin, give 20. A zero chord leaves h at 0 and avoids a division by zero.
    if (chord > 0) h = std::fabs(cx * (origin.y - _dest.y) - cy * (origin.x - _dest.x)) / chord;
    // Perpendicular to the swipe: for a swipe to the right, _arcSide -1 bows the trail up the
    // screen and 1 bows it down.
    double b = f - (PI / 2) * _arcSide;
    double k = scaleK();
    for (int i = 0; i < GESTURE_COUNT; ++i) {
        double t = static_cast<double>(i) / (GESTURE_COUNT - 1);
        // Zero at both ends and largest halfway, so the trail starts at the origin, ends on the
        // finger and bows by at most h.
        double s = std::sin(PI * t);
        platform::Image* dot = _trail[static_cast<size_t>(i)];
        dot->setPosition(origin.x + std::cos(f) * L * t + std::cos(b) * h * s,
                         origin.y - std::sin(f) * L * t - std::sin(b) * h * s);
        dot->setScale((0.25 + t / 4) * k);
        dot->setVisible(L >= MIN_DISTANCE);
    }
    const platform::Image* a = _trail[GESTURE_COUNT - 2];
    const platform::Image* z = _trail[GESTURE_COUNT - 1];
    // The direction of the trail's last step, bow included; it is computed even when a short swipe
    // keeps the dots hidden.
    curve = math::Vector2D::angleBetweenPoints(a->x(), a->y(), z->x(), z->y());
}

// A shot and the delayed timeout can both call this; the checks let the second pass without effect
// and keep a new touch's trail.
void ShootStick::flush() {
    if (_trail[0]->parent() != _panel || touched || _flushing) return;
    _flushing = true;
    _removed = 0;
}

void ShootStick::stopFlush() {
    _flushing = false;
    _removed = 0;
}

void ShootStick::onFrame() {
    if (touched) updateApex();
    if (!_flushing) return;
    // Goes from the origin towards the finger, REMOVE_COUNT dots a frame, so a full trail takes 20
    // frames.
    for (int n = 0; n < REMOVE_COUNT && _removed < GESTURE_COUNT; ++n, ++_removed) {
        size_t i = static_cast<size_t>(_removed);
        if (_trail[i]->parent() == _panel) _offPanel[i] = _panel->removeChild(_trail[i]);
    }
    if (_removed >= GESTURE_COUNT) stopFlush();
}

// Cancels the callbacks that captured this object: hold timer, flush timeout, shot and frame
// listeners, and the tap mark's tween. The panel must still exist, and clearHold() has to run
// before _panel is cleared because it compares the mark's parent with it.
void ShootStick::dispose() {
    if (!_panel) return;
    clearHold();
    if (_flushCall >= 0 && model::GameSession::sharedClock()) model::GameSession::cancelTimeout(_flushCall);
    _flushCall = -1;
    unregisterDispatcher();
    if (_frameListener && platform::NativeStage::exists())
        platform::NativeStage::instance().removeEventListener(_frameListener);
    _frameListener = 0;
    platform::Tweener::killTweensOf(platform::tweenTarget(_tapMark));
    // Dots and marks still on the panel go with it.
    _panel = nullptr;
    platform::Quad::dispose();
}

}  // namespace view
