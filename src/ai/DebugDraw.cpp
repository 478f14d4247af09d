/*
 * Draws AI debug shapes by adding a new VShape to the shared overlay for each line, square or
 * circle. Without an overlay the drawing calls do nothing. Callers ask on() first, since the
 * drawing methods do not check the switch themselves, and shapes pile up until clear() or
 * counted() empties the overlay.
 */
#include "ai/DebugDraw.h"

#include <memory>

#include "controller/DebugOverlay.h"
#include "controller/cheats/CheatController.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"

namespace ai {

namespace {
// The overlay takes ownership; callers borrow the pointer for drawing and must not delete it.
platform::VShape* shape() {
    platform::VContainer* overlay = controller::DebugOverlay::sprite();
    return overlay ? overlay->addChild(std::make_unique<platform::VShape>()) : nullptr;
}
}  // namespace

bool DebugDraw::on(const char* debugSwitch) {
    if (!controller::CheatController::exists()) return false;
    const auto& cheats = controller::CheatController::instance();
    return cheats.anySwitchOn() && cheats.hasCheat(debugSwitch);
}

void DebugDraw::clear() {
    controller::DebugOverlay::clear();
}

void DebugDraw::line(double x1, double y1, double x2, double y2, uint32_t rgb, double alpha, double width) {
    if (platform::VShape* s = shape()) {
        s->lineStyle(width, rgb, alpha);
        s->moveTo(x1, y1);
        s->lineTo(x2, y2);
    }
}

void DebugDraw::square(double x, double y, double size, uint32_t rgb, double alpha, double width) {
    if (platform::VShape* s = shape()) {
        s->lineStyle(width, rgb, alpha);
        s->beginFill(rgb, alpha);
        // drawRect takes a corner, hence the half-size shift: size 20 at (100, 100) spans 90 to
        // 110.
        s->drawRect(x - size / 2, y - size / 2, size, size);
        s->endFill();
    }
}

void DebugDraw::circle(double x, double y, double radius, uint32_t rgb, double alpha) {
    if (platform::VShape* s = shape()) {
        s->beginFill(rgb, alpha);
        s->drawCircle(x, y, radius);
        s->endFill();
    }
}

void DebugDraw::counted(int limit) {
    // Counts before comparing, so with a limit of 3 the third call clears.
    if (++controller::DebugOverlay::shapeCount < limit) return;
    controller::DebugOverlay::shapeCount = 0;
    clear();
}

}  // namespace ai
