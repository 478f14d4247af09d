/*
 * Turns key events into one injected touch. key() records the held keys and apply() compares the
 * position they ask for with the finger's present one. A touch begins at the anchor and then moves
 * out, so the game sees a drag, and _down pairs each Began with one Ended.
 */
#include "platform/display/KeyboardTouch.h"

#include <cmath>

namespace platform {

namespace {
constexpr uint32_t LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;
constexpr uint32_t KEY_A = 'A', KEY_W = 'W', KEY_D = 'D', KEY_S = 'S';
// Bits 0-3 the arrows, 4-7 the letters, each set in the order left, up, right, down.
constexpr unsigned LEFTS = 1 | 16, UPS = 2 | 32, RIGHTS = 4 | 64, DOWNS = 8 | 128;
}  // namespace

int KeyboardTouch::direction(uint32_t keyCode) {
    switch (keyCode) {
        case LEFT:
            return 0;
        case UP:
            return 1;
        case RIGHT:
            return 2;
        case DOWN:
            return 3;
        case KEY_A:
            return 4;
        case KEY_W:
            return 5;
        case KEY_D:
            return 6;
        case KEY_S:
            return 7;
        default:
            return -1;
    }
}

void KeyboardTouch::setEnabled(bool value) {
    if (value == _enabled) return;
    if (!value) release();
    _enabled = value;
}

// A finger already down stays where it is until the next key event.
void KeyboardTouch::setAnchor(double x, double y) {
    _anchorX = x;
    _anchorY = y;
}

void KeyboardTouch::setReach(double run, double sprint) {
    _run = run;
    _sprint = sprint;
}

void KeyboardTouch::key(uint32_t keyCode, bool shift, bool pressed) {
    // For Shift's own event, the press itself decides and not the modifier state that came with
    // it.
    if (keyCode == SHIFT_KEY) shift = pressed;
    _shift = shift;
    int d = direction(keyCode);
    if (d >= 0) {
        if (pressed)
            _held |= 1u << d;
        else
            _held &= ~(1u << d);
    }
    // Keys are recorded while disabled too; after enabling, the next key event acts on them.
    if (_enabled) apply();
}

void KeyboardTouch::apply() {
    // Opposite keys cancel out, and an arrow held with its letter counts once.
    double dx = ((_held & RIGHTS) ? 1 : 0) - ((_held & LEFTS) ? 1 : 0);
    double dy = ((_held & DOWNS) ? 1 : 0) - ((_held & UPS) ? 1 : 0);
    double l = std::sqrt(dx * dx + dy * dy);
    if (l == 0) {
        if (_down) {
            _down = false;
            _inject(TOUCH_ID, TouchPhase::Ended, _x, _y);
        }
        return;
    }
    if (!_down) {
        _down = true;
        _x = _anchorX;
        _y = _anchorY;
        _inject(TOUCH_ID, TouchPhase::Began, _x, _y);
    }
    double reach = _shift ? _sprint : _run;
    // Dividing by the length keeps diagonals at the same reach: right and down at 60 give about
    // 42.4 on each axis.
    double x = _anchorX + dx / l * reach, y = _anchorY + dy / l * reach;
    // Repeated events for a held key ask for the same point and inject nothing.
    if (x == _x && y == _y) return;
    _x = x;
    _y = y;
    _inject(TOUCH_ID, TouchPhase::Moved, _x, _y);
}

void KeyboardTouch::release() {
    _held = 0;
    _shift = false;
    if (_down) {
        _down = false;
        _inject(TOUCH_ID, TouchPhase::Ended, _x, _y);
    }
}

}  // namespace platform
