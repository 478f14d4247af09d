#include "platform/display/TouchProcessor.h"

#include <algorithm>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {
// The targets being dispatched to (nested injections stack), each marked once it goes away.
struct Dispatching {
    const DisplayObject* target;
    bool gone;
};
std::vector<Dispatching>& dispatching() {
    static std::vector<Dispatching> d;
    return d;
}
}  // namespace

bool TouchProcessor::hasTouch(int id) const {
    return std::any_of(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == id; });
}

void TouchProcessor::forget(const DisplayObject* object) {
    for (Touch& t : _touches)
        if (t.target == object) t.target = nullptr;
    for (Dispatching& d : dispatching())
        if (d.target == object) d.gone = true;
}

void TouchProcessor::removeHover(int id) {
    _touches.erase(std::remove_if(_touches.begin(), _touches.end(),
                                  [&](const Touch& t) { return t.id == id && t.phase == TouchPhase::Hover; }),
                   _touches.end());
}

void TouchProcessor::process(int id, TouchPhase phase, double x, double y, double time, bool shift,
                             bool ctrl) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == id; });
    if (it == _touches.end()) {
        // Only a press or a hover starts a touch; a stray move or release of an unknown one is dropped.
        if (phase != TouchPhase::Began && phase != TouchPhase::Hover) return;
        Touch t;
        t.id = id;
        t.globalX = t.previousGlobalX = x;
        t.globalY = t.previousGlobalY = y;
        _touches.push_back(t);
        it = _touches.end() - 1;
    }
    for (Touch& other : _touches)
        if (other.id != id && (other.phase == TouchPhase::Began || other.phase == TouchPhase::Moved))
            other.phase = TouchPhase::Stationary;

    Touch& t = *it;
    // A press starts where it is: a pointer hovering elsewhere a moment ago (a script's mouse jumps)
    // would hand a strip the whole way as one finger movement.
    t.previousGlobalX = phase == TouchPhase::Began ? x : t.globalX;
    t.previousGlobalY = phase == TouchPhase::Began ? y : t.globalY;
    t.globalX = x;
    t.globalY = y;
    t.phase = phase;
    t.timestamp = time;
    DisplayObject* oldHoverTarget = nullptr;
    if (phase == TouchPhase::Began) {
        Point p{x, y};
        bool again = _lastTapTime >= 0 && time - _lastTapTime <= MULTITAP_TIME &&
                     Point::distance(p, _lastTap) <= MULTITAP_DISTANCE;
        t.tapCount = again ? _lastTapCount + 1 : 1;
        _lastTapTime = time;
        _lastTap = p;
        _lastTapCount = t.tapCount;
        t.target = _stage.hitTest(p);
    } else if (phase == TouchPhase::Hover) {
        oldHoverTarget = t.target;
        t.target = _stage.hitTest({x, y});
        if (oldHoverTarget == t.target) oldHoverTarget = nullptr;
    }
    int changedId = t.id;
    dispatch(t, oldHoverTarget, shift, ctrl);
    if (phase == TouchPhase::Ended)
        _touches.erase(std::remove_if(_touches.begin(), _touches.end(),
                                      [&](const Touch& o) { return o.id == changedId; }),
                       _touches.end());
}

void TouchProcessor::dispatch(Touch& changed, DisplayObject* extraTarget, bool shift, bool ctrl) {
    DisplayObject* target = changed.target;
    if (!target && !_stage.touchable()) return;
    // Listeners may change the touch list (a nested injection); every event has its own copy.
    TouchEvent event(_touches, shift, ctrl);
    // Listeners may free the target too: it is not touched again once it has gone.
    dispatching().push_back({target, false});
    auto gone = [] { return dispatching().back().gone; };
    if (extraTarget) {
        TouchEvent out(_touches, shift, ctrl);
        extraTarget->dispatchEvent(out);
    }
    bool stageHeard = false;
    if (target && !gone()) {
        target->dispatchEvent(event);
        if (gone())
            // Freed on the way, the event went no further: the stage has yet to hear it.
            event.resetPropagation();
        else
            stageHeard = target->stage() == &_stage;
    }
    dispatching().pop_back();
    if (!stageHeard && !event.propagationStopped()) {
        event.setTarget(&_stage);
        event.setPhase(Event::Phase::Bubbling);
        _stage.invokeListeners(event, false);
    }
}

}  // namespace platform
