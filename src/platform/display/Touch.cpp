/*
 * Converts touch positions into an object's own space and picks out the touches that concern an
 * object. The filters rest on a walk from a touch's target up through its parents, so a touch on a
 * child also counts for its containers.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace platform {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(global()) : global();
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(previousGlobal()) : previousGlobal();
}

// Both points go through the space's present transform before subtracting, so its scale and
// rotation shape the result.
Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - getPreviousLocation(space);
}

// A null object, or a touch without a target, gives false.
bool Touch::isTouching(const DisplayObject* object) const {
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == object) return true;
    return false;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target,
                                                 std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    // The pointers lead into this event's own list and die with it.
    for (const Touch& t : _touches)
        if ((!target || t.isTouching(target)) && (!phase || t.phase == *phase)) out.push_back(&t);
    return out;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    for (const Touch& t : _touches)
        if ((!target || t.isTouching(target)) && (!phase || t.phase == *phase)) return &t;
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    return getTouch(target) != nullptr;
}

}  // namespace platform
