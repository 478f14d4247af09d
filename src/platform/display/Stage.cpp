/*
 * Limits touches to the stage's own rectangle and answers with the stage itself when no child
 * there takes the touch.
 */
#include "platform/display/Stage.h"

namespace platform {

Stage::Stage(double width, double height, uint32_t color) : _width(width), _height(height), _color(color) {}

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rectangle{0, 0, _width, _height}.contains(local)) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

}  // namespace platform
