/*
 * Shows one of several owned state nodes and answers mouse hits as a single object. Bounds,
 * drawing and the fingerprint all go through currentStateNode(), so they agree on what is visible.
 * The hit state takes part in hit testing alone.
 */
#include "platform/vector/VButton.h"

#include "platform/vector/VRender.h"

namespace platform {

VButton::VButton(std::unique_ptr<VNode> up, std::unique_ptr<VNode> over, std::unique_ptr<VNode> down,
                 std::unique_ptr<VNode> hit)
    : VNode(VKind::Button) {
    setUpState(std::move(up));
    setOverState(std::move(over));
    setDownState(std::move(down));
    setHitTestState(std::move(hit));
}

VButton::~VButton() = default;

// The button becomes the state's owner rather than its parent, which lets displayParent() climb
// from the state to the button. The node previously in the slot is destroyed; null empties the
// slot.
void VButton::adoptState(std::unique_ptr<VNode>& slot, std::unique_ptr<VNode> n) {
    if (n) n->_stateOwner = this;
    slot = std::move(n);
    changed();
}

void VButton::setUpState(std::unique_ptr<VNode> n) {
    adoptState(_up, std::move(n));
}
void VButton::setOverState(std::unique_ptr<VNode> n) {
    adoptState(_over, std::move(n));
}
void VButton::setDownState(std::unique_ptr<VNode> n) {
    adoptState(_down, std::move(n));
}
void VButton::setHitTestState(std::unique_ptr<VNode> n) {
    adoptState(_hit, std::move(n));
}

void VButton::setState(State s) {
    // Setting the same state again must not count as a change.
    if (s == _state) return;
    _state = s;
    changed();
}

VNode* VButton::currentStateNode() const {
    VNode* n = nullptr;
    if (_state == State::Down) n = _down.get();
    if (_state == State::Over) n = _over.get();
    return n ? n : _up.get();
}

Rect VButton::contentBoundsIn(const Matrix& m) const {
    VNode* n = currentStateNode();
    return n ? n->contentBoundsIn(m * n->matrix()) : Rect{};
}

VNode* VButton::hitTest(Point local) {
    if (!visible() || !mouseEnabled() || !_enabled) return nullptr;
    VNode* h = _hit ? _hit.get() : _up.get();
    // With neither a hit nor an up state the button cannot be hit.
    if (!h) return nullptr;
    // The point is moved into the state's own space, and a hit reports the button, not the part
    // inside it.
    Point p = h->matrix().inverted().apply(local);
    // The hit state is never shown, so its own visibility does not matter.
    return h->contentBoundsIn({}).contains(p.x, p.y) || h->hitTest(p) ? this : nullptr;
}

void VButton::renderContent(VRenderState& rs, const Matrix& toDevice) const {
    if (VNode* n = currentStateNode()) vrender::renderNode(*n, rs, toDevice);
}

}  // namespace platform

namespace platform {

void VButton::addContentTo(Fingerprint& f) const {
    const VNode* n = currentStateNode();
    f.add(n != nullptr);
    if (n) vrender::addNode(f, *n);
}

}  // namespace platform
