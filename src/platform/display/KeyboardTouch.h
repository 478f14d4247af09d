#pragma once
#include <cstdint>
#include <functional>

#include "platform/display/Touch.h"

namespace platform {

// A finger held down by the keyboard, for playing a touch game on a desktop: while enabled, the arrow
// keys and W, A, S, D put a touch down at the anchor and hold it at the run reach in the pressed
// direction (diagonals too), Shift at the sprint reach; letting go of the last key lifts it. The game
// sees an ordinary touch.
class KeyboardTouch {
  public:
    static constexpr int TOUCH_ID = 1000;  // apart from the mouse (0) and the fingers (from 1)
    static constexpr uint32_t SHIFT_KEY = 16;
    static constexpr double DEFAULT_RUN = 60;      // stage units
    static constexpr double DEFAULT_SPRINT = 120;  // stage units

    using Inject = std::function<void(int id, TouchPhase phase, double x, double y)>;
    explicit KeyboardTouch(Inject inject) : _inject(std::move(inject)) {}

    // Off by default: only a screen with a stick wants the keys as a finger. Disabling lifts it.
    void setEnabled(bool value);
    bool enabled() const { return _enabled; }
    void setAnchor(double x, double y);
    // How far from the anchor the finger is held, in stage units.
    void setReach(double run, double sprint);
    double anchorX() const { return _anchorX; }
    double anchorY() const { return _anchorY; }
    double run() const { return _run; }
    double sprint() const { return _sprint; }
    bool down() const { return _down; }

    // A key went down or up; `shift` is the modifier state the key event carried.
    void key(uint32_t keyCode, bool shift, bool pressed);
    // Lifts the finger and forgets every held key (the window lost the focus).
    void release();

  private:
    static int direction(uint32_t keyCode);
    void apply();

    Inject _inject;
    bool _enabled = false;
    double _anchorX = 160, _anchorY = 480;
    double _run = DEFAULT_RUN, _sprint = DEFAULT_SPRINT;
    unsigned _held = 0;  // one bit per key: left, up, right, down for arrows then for letters
    bool _shift = false;
    bool _down = false;
    double _x = 0, _y = 0;
};

}  // namespace platform
