/*
 * Keeps two nodes in one container and shows one at a time. The visibility of the on node is
 * itself the state, which on() reads back and setOn() changes before it dispatches the event.
 */
#include "kw/ui/builtin/BuiltInOnOffButton.h"

#include <algorithm>
#include <cmath>

namespace kw {

BuiltInOnOffButton::BuiltInOnOffButton(std::unique_ptr<platform::VNode> onState,
                                       std::unique_ptr<platform::VNode> offState, std::any value)
    : data(std::move(value)) {
    // A missing state counts as width 0. With widths of 100 and 60, the narrower node starts at
    // 20.
    const double width = std::max(onState ? onState->width() : 0.0, offState ? offState->width() : 0.0);
    if (onState) {
        onState->setX(std::trunc((width - onState->width()) / 2));
        _onState = addChild(std::move(onState));
    }
    if (offState) {
        offState->setX(std::trunc((width - offState->width()) / 2));
        offState->setVisible(false);
        _offState = addChild(std::move(offState));
    }
    addEventListener(MOUSE_DOWN, [this](platform::Event&) { setOn(!on()); });
}

void BuiltInOnOffButton::setOn(bool value) {
    if (value == on()) return;
    if (_onState) _onState->setVisible(value);
    if (_offState) _offState->setVisible(!value);
    dispatchEventWith(CHANGE);
}

}  // namespace kw
