#pragma once
#include <vector>

#include "platform/display/Touch.h"

namespace platform {

class Stage;
class DisplayObject;

// Turns raw pointer changes into touch events on the display tree.
//
// Each change updates one touch; the other touches that began or moved before become stationary.
// A touch is hit-tested when it begins (and on every hover move) and then stays with that target
// until it ends. The event goes to the target and bubbles; the stage hears every touch, also one
// whose target has left the stage, unless a listener stopped the event.
class TouchProcessor {
  public:
    // Taps within this time and distance of the previous one count up `tapCount`.
    static constexpr double MULTITAP_TIME = 0.3;
    static constexpr double MULTITAP_DISTANCE = 25;

    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void process(int id, TouchPhase phase, double globalX, double globalY, double time, bool shift = false,
                 bool ctrl = false);
    // Drops a hovering touch (the pointer left the window) without an event.
    void removeHover(int id);
    const std::vector<Touch>& touches() const { return _touches; }
    bool hasTouch(int id) const;
    // An object that goes away leaves its touches without target.
    void forget(const DisplayObject* object);

  private:
    void dispatch(Touch& changed, DisplayObject* extraTarget, bool shift, bool ctrl);
    Stage& _stage;
    std::vector<Touch> _touches;
    double _lastTapTime = -1;
    Point _lastTap;
    int _lastTapCount = 0;
};

}  // namespace platform
