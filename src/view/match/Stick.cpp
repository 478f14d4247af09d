/*
 * Turns the touch at touchIndex into a knob offset and events. touchHandler sends each phase to a
 * virtual step that subclasses can extend; the drag distance runs from `_start`, while the angle
 * is taken from the stick's centre. The owner sets touchIndex and resetStick clears it, so each
 * touch has to be assigned anew.
 */
#include "view/match/Stick.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Quad.h"

namespace view {

Stick::Stick() {
    setKnob(std::make_unique<platform::Quad>(1, 1));
}

Stick::~Stick() = default;

platform::DisplayObject* Stick::setKnob(std::unique_ptr<platform::DisplayObject> knob) {
    if (_stick) removeChild(_stick, true);
    _stick = addChild(std::move(knob));
    return _stick;
}

void Stick::touchHandler(const std::vector<platform::Touch>& touches) {
    // An empty list gives -1, which means no touch is followed.
    touchIndex = std::min(touchIndex, static_cast<int>(touches.size()) - 1);
    if (touchIndex < 0) return;
    const platform::Touch& t = touches[static_cast<size_t>(touchIndex)];
    platform::Point local = globalToLocal(t.global());
    double a = std::atan2(-local.y, local.x);
    if (t.phase == platform::TouchPhase::Began) {
        startTouch(t.globalX, t.globalY);
        return;
    }
    if (t.phase == platform::TouchPhase::Ended) {
        releaseTouch(t.globalX, t.globalY);
        return;
    }
    double d = platform::Point::distance(_start, t.global());
    // With stickSize 50 and overflow on, a drag of 120 gives dOver 100 and the knob sits at 100; a
    // drag of 80 falls short of 100, so the knob stays at 50.
    double dOver = std::min(d, stickSize * SPRINT_FACTOR);
    if (stickSize > 0) d = std::min(d, stickSize);
    if (!overflowable) dOver = d;
    if (d > TAP_DISTANCE && !touched) {
        beginTouch(a, d);
        dispatchEventWith(STARTED_EVENT);
    } else if (touched) {
        moveTouch(a, dOver == stickSize * SPRINT_FACTOR ? dOver : d);
        dispatchEventWith(UPDATE_EVENT);
    }
}

void Stick::startTouch(double x, double y) {
    _start = {x, y};
}

void Stick::placeKnob(double angle, double dist) {
    _stick->setPosition(std::cos(angle) * dist, -std::sin(angle) * dist);
}

void Stick::beginTouch(double angle, double dist) {
    placeKnob(angle, dist);
    touched = true;
}

void Stick::moveTouch(double angle, double dist) {
    placeKnob(angle, dist);
}

void Stick::releaseTouch(double x, double y) {
    releasedPosition = {x, y};
    double d = platform::Point::distance(_start, releasedPosition);
    if (d > TAP_DISTANCE) {
        // Sent before the reset, so listeners can still read the knob's last offset; the tap goes
        // out after it.
        dispatchEventWith(ENDED_EVENT);
        endTouch();
    }
    resetStick();
    if (d <= TAP_DISTANCE) dispatchEventWith(TAP_EVENT, releasedPosition);
}

void Stick::resetStick() {
    _stick->setPosition(0, 0);
    _start = {0, 0};
    touchIndex = -1;
    touched = false;
}

void Stick::setOverflow(bool value) {
    SPRINT_FACTOR = value ? 2 : 1;
}

void Stick::forceBack(double staminaRatio) {
    // Between 0 and 0.5 the current mode holds: a sprint lasts until exactly 0, and then has to
    // wait for 0.5.
    if (!overflow() && staminaRatio < 0.5) return;
    if (overflow() && staminaRatio == 0) {
        setOverflow(false);
        draw();
    } else if (staminaRatio >= 0.5) {
        setOverflow(true);
    }
}

void Stick::draw() {
    double x = _stick->x(), y = _stick->y();
    double l = std::sqrt(x * x + y * y);
    // At l = 0 there is no direction to keep.
    if (l <= stickSize || l == 0) return;
    double a = std::atan2(-y, x);
    placeKnob(a, stickSize);
}

void Stick::dispose() {
    _stick = nullptr;
    platform::Sprite::dispose();
}

}  // namespace view
