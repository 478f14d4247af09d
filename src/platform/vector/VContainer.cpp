/*
 * Manages ordered children for display, search, hit testing and drawing. Ownership sits in one
 * list and display order in another of plain pointers, so a node can be owned without being shown,
 * as timeline clips need. Every displayed child must also be in the owned list. Bounds and hit
 * tests recurse through the children's matrices, and adding a child under the stage announces it
 * to its whole subtree.
 */
#include "platform/vector/VContainer.h"

#include <algorithm>

#include "platform/vector/VButton.h"
#include "platform/vector/VRender.h"

namespace platform {

VContainer::~VContainer() {
    // Detach before destroying, so that no child leads up to this half-destroyed container while
    // its destructor runs.
    _children.clear();
    for (auto& o : _owned) o->_parent = nullptr;
    _owned.clear();
}

VNode* VContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

VNode* VContainer::getChildByName(const std::string& name) const {
    for (VNode* c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int VContainer::getChildIndex(const VNode* child) const {
    auto it = std::find(_children.begin(), _children.end(), child);
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

// A child is tested before its own subtree, and the first match wins. This node itself is not
// tested, and button states are not searched.
VNode* VContainer::findByName(const std::string& name) const {
    for (VNode* c : _children) {
        if (c->name() == name) return c;
        if (c->isContainer())
            if (VNode* f = static_cast<VContainer*>(c)->findByName(name)) return f;
    }
    return nullptr;
}

VNode* VContainer::adopt(std::unique_ptr<VNode> child) {
    VNode* raw = child.get();
    if (raw->_parent) {
        auto self = raw->_parent->removeChild(raw);
        if (self) child = std::move(self);
    }
    raw->_parent = this;
    _owned.push_back(std::move(child));
    return raw;
}

VNode* VContainer::addChildAt(std::unique_ptr<VNode> child, int index) {
    if (!child) return nullptr;
    VNode* raw = adopt(std::move(child));
    // Index -3 becomes 0, and 99 among four children becomes 4, which appends.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, raw);
    changed();
    // Comes last so that listeners find the child already in its place.
    announceAdded(raw);
    return raw;
}

void VContainer::announceAdded(VNode* child) {
    // A subtree that does not hang under the stage root stays silent.
    if (!stageRoot() || child->root() != stageRoot()) return;
    // Depth first, parents before children, button states included.
    Event e(ADDED_TO_STAGE);
    std::vector<VNode*> stack{child};
    while (!stack.empty()) {
        VNode* n = stack.back();
        stack.pop_back();
        n->dispatchEvent(e);
        std::vector<VNode*> kids;
        if (n->isContainer()) kids = static_cast<VContainer*>(n)->_children;
        if (n->kind() == VKind::Button) {
            auto* b = static_cast<VButton*>(n);
            for (VNode* s : {b->upState(), b->overState(), b->downState()})
                if (s) kids.push_back(s);
        }
        // Pushed in reverse so that the first child is popped first: A with children B and C is
        // told as A, B, B's subtree, then C.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

// Searches the owned list, so a timeline node that the current frame does not show is found too.
// The caller receives ownership, and dropping the result deletes the node. Null or a node of
// another container gives null.
std::unique_ptr<VNode> VContainer::removeChild(VNode* child) {
    auto it = std::find_if(_owned.begin(), _owned.end(), [&](auto& o) { return o.get() == child; });
    if (it == _owned.end()) return nullptr;
    std::unique_ptr<VNode> out = std::move(*it);
    _owned.erase(it);
    _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
    out->_parent = nullptr;
    out->_timelineMember = false;
    changed();
    return out;
}

std::unique_ptr<VNode> VContainer::removeChildAt(int index) {
    return removeChild(getChildAt(index));
}

// Owned nodes that are not on display stay.
void VContainer::removeChildren() {
    while (!_children.empty()) removeChild(_children.back());
}

void VContainer::setChildIndex(VNode* child, int index) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    // The index counts positions after the child is taken out: in A, B, C, moving A to 1 gives B,
    // A, C.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    changed();
}

Rect VContainer::contentBoundsIn(const Matrix& m) const {
    Rect r;
    // m * c->matrix() applies the child's own transform first, then the one leading out of this
    // container.
    for (VNode* c : _children)
        if (c->visible()) r = r.united(c->contentBoundsIn(m * c->matrix()));
    return r;
}

Rect VContainer::paintBoundsIn(const Matrix& m) const {
    Rect r;
    for (VNode* c : _children)
        if (c->visible()) r = r.united(c->paintBoundsIn(m * c->matrix()));
    if (r.isEmpty() || filters().empty()) return r;
    // The margin is taken from the filters alone and is not scaled by m.
    return r.inflated(vrender::filterMargin(filters()));
}

VNode* VContainer::hitTest(Point local) {
    if (!visible() || !mouseEnabled()) return nullptr;
    // Last drawn is topmost, so it is asked first. The container is not a hit itself; gaps between
    // its children give null.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        VNode* c = *it;
        Point p = c->matrix().inverted().apply(local);
        if (VNode* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void VContainer::renderContent(VRenderState& rs, const Matrix& toDevice) const {
    for (VNode* c : _children) vrender::renderNode(*c, rs, toDevice);
}

}  // namespace platform

namespace platform {

void VContainer::addContentTo(Fingerprint& f) const {
    // The count goes in first, so that the end of one child list cannot run into what follows it.
    f.add(_children.size());
    for (const VNode* c : _children) vrender::addNode(f, *c);
}

}  // namespace platform
