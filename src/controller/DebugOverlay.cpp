/*
 * Keeps a pointer to one debug container on the native layer, and the scale to give it. The layer
 * owns the container and can drop it, so the methods reach it through sprite(), which clears a
 * stale pointer. After that init() has to run again to bring the overlay back; until then moving
 * and clearing do nothing.
 */
#include "controller/DebugOverlay.h"

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VContainer.h"

namespace controller {

int DebugOverlay::shapeCount = 0;

namespace {
struct State {
    platform::VContainer* sprite = nullptr;  // owned by the native layer
    double scale = 1;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

platform::VContainer* DebugOverlay::sprite() {
    // The stage is tested first, so that the layer is not asked for once the stage is gone.
    State& s = state();
    // The native layer owns the overlay: a clean-up of its children or the stage's end takes it.
    if (s.sprite && (!platform::NativeStage::exists() ||
                     platform::NativeLayer::instance().root().getChildIndex(s.sprite) < 0))
        s.sprite = nullptr;
    return s.sprite;
}

void DebugOverlay::init() {
    State& s = state();
    if (!sprite()) {
        auto overlay = std::make_unique<platform::VContainer>();
        overlay->setName("debug");
        overlay->setMouseEnabled(false);
        s.sprite = platform::NativeLayer::instance().root().addChild(std::move(overlay));
    }
    // Runs for an existing overlay too, so init() can be repeated without adding a second one.
    s.sprite->setScale(s.scale);
}

void DebugOverlay::setScale(double scale) {
    // Stored even without an overlay: setScale(2) before init() gives an overlay of scale 2.
    state().scale = scale;
    if (auto* overlay = sprite()) overlay->setScale(scale);
}

double DebugOverlay::scale() {
    return state().scale;
}

void DebugOverlay::displayOver(const platform::DisplayObject& object) {
    if (auto* overlay = sprite()) {
        overlay->setX(object.x());
        overlay->setY(object.y());
    }
}

void DebugOverlay::clear() {
    if (auto* overlay = sprite()) overlay->removeChildren();
}

void DebugOverlay::resetForTests() {
    state() = {};
    shapeCount = 0;
}

}  // namespace controller
