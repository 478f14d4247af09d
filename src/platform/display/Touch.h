#pragma once
#include "platform/display/Point.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// One finger (or the mouse, id 0) as the framework last saw it. Positions are in stage
// coordinates; `target` is the object the touch began on (hovering: the object under it).
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0, globalY = 0;
    double previousGlobalX = 0, previousGlobalY = 0;
    int tapCount = 0;
    double timestamp = 0;  // seconds of the stage clock
    DisplayObject* target = nullptr;

    Point global() const { return {globalX, globalY}; }
    Point previousGlobal() const { return {previousGlobalX, previousGlobalY}; }
    // The position in an object's space (null: stage space).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    Point getMovement(const DisplayObject* space) const;
    // True when the target is `object` or lies inside it.
    bool isTouching(const DisplayObject* object) const;
};

}  // namespace platform
