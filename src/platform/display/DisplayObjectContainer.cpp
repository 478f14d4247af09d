/*
 * Keeps a display object's children in one vector of owning pointers, whose order is the drawing
 * order and, read backwards, the hit order. An added child passes checkNewChild and then
 * insertChild, which sets the parent before it announces the child. Removal ends in removeChildAt,
 * which announces first and detaches afterwards, so listeners still see the old tree. Bounds,
 * rendering, hit tests and broadcasts walk the same vector and recurse into the children. Disposed
 * children go to releaseLater instead of being deleted on the spot.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {

// The list is emptied before a child dies, so code running in a child's destructor finds no
// children here. The parents are cleared in the loop; the children are deleted when the local
// vector goes out of scope.
DisplayObjectContainer::~DisplayObjectContainer() {
    auto children = std::move(_children);
    _children.clear();
    for (auto& c : children) c->setParent(nullptr);
}

// release() has to come before erase: a unique_ptr that still held the child would run its
// destructor again. An object that is not in the list is ignored.
void DisplayObjectContainer::forgetChild(DisplayObject* child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end()) return;
    (void)it->release();
    _children.erase(it);
}

// addChildAt calls this before it releases the caller's pointer, which is why a throw leaves the
// child with the caller. The index may equal numChildren(): with 3 children, 0 to 3 are valid and
// 3 appends.
void DisplayObjectContainer::checkNewChild(const DisplayObject* child, int index) const {
    if (!child) throw std::invalid_argument("a null child cannot be added");
    // The climb starts at this container and ends at the root. A match would close a ring of
    // parents, and a loop that follows parent() could then run for ever.
    for (const DisplayObject* p = this; p; p = p->parent())
        if (p == child)
            throw std::invalid_argument("an object cannot be added to itself or one of its descendants");
    if (child->parent()) throw std::invalid_argument("the object is a child already: remove it first");
    if (index < 0 || index > numChildren()) throw std::out_of_range("child index out of range");
}

void DisplayObjectContainer::insertChild(std::unique_ptr<DisplayObject> owned, int index) {
    DisplayObject* child = owned.get();
    _children.insert(_children.begin() + index, std::move(owned));
    child->setParent(this);
    child->dispatchEventWith(ADDED);
    // Everything below the child arrives on the stage with it, so a container hands the event to
    // its whole subtree, while a leaf gets it alone.
    if (stage()) {
        Event e(ADDED_TO_STAGE);
        if (auto* c = child->asContainer())
            c->broadcastEvent(e);
        else
            child->dispatchEvent(e);
    }
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, dispose);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    DisplayObject* child = _children[index].get();
    // Both events go out while the child is still in the list with its parent set, so a listener
    // can reach the container and the stage from it.
    child->dispatchEventWith(REMOVED);
    if (stage()) {
        Event e(REMOVED_FROM_STAGE);
        if (auto* c = child->asContainer())
            c->broadcastEvent(e);
        else
            child->dispatchEvent(e);
    }
    // Listeners may have moved things around, or taken the child themselves.
    int at = getChildIndex(child);
    // The index passed in may be stale by now: if a listener removed child 0, the child that was
    // at 2 is at 1. Not found means a listener has removed it already, and there is nothing left
    // to hand back.
    if (at < 0) return nullptr;
    std::unique_ptr<DisplayObject> owned = std::move(_children[at]);
    _children.erase(_children.begin() + at);
    owned->setParent(nullptr);
    if (dispose) {
        owned->dispose();
        releaseLater(std::move(owned));
        return nullptr;
    }
    return owned;
}

std::vector<std::unique_ptr<DisplayObject>> DisplayObjectContainer::removeChildren(int begin, int end,
                                                                                   bool dispose) {
    // With 5 children, begin 1 and end -1 remove the indexes 4, 3, 2, 1.
    if (end < 0 || end > numChildren()) end = numChildren();
    begin = std::max(0, begin);
    std::vector<std::unique_ptr<DisplayObject>> removed;
    // Going from the back keeps the lower indexes valid while the list shrinks. The size is read
    // again each round because listeners may remove further children.
    for (int i = end - 1; i >= begin; --i)
        if (i < numChildren())
            if (auto child = removeChildAt(i, dispose)) removed.push_back(std::move(child));
    // The children were gathered last to first; this restores child order.
    std::reverse(removed.begin(), removed.end());
    return removed;
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    // With 4 children, -1 becomes 3 and -4 becomes 0, while -5 becomes -1 and answers null.
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index].get();
}

// Looks at direct children only, from the bottom up, so of several with one name the lowest is
// answered.
DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : _children)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

// The index is the place in the finished list, because the old slot is erased before the
// insertion. Moving A to 2 in A B C D gives B C D, then B C A D. The parent stays and no event is
// sent.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("not a child of this container");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    if (old == index) return;
    auto owned = std::move(_children[old]);
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, std::move(owned));
}

// In an empty container the index would be -1, but setChildIndex tests membership first and throws
// std::invalid_argument.
void DisplayObjectContainer::bringToTop(DisplayObject* child) {
    setChildIndex(child, numChildren() - 1);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) throw std::invalid_argument("not a child of this container");
    std::swap(_children[i], _children[j]);
}

// The sort is stable: children that compare equal keep their order, so overlapping ones do not
// change places. `less` must be a strict weak ordering.
void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject*, const DisplayObject*)>& less) {
    std::stable_sort(_children.begin(), _children.end(),
                     [&](const auto& a, const auto& b) { return less(a.get(), b.get()); });
}

// Climbs from the object instead of searching the tree, so the cost is its depth. Null answers
// false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

// Without children the answer is a rectangle of no size at this object's origin, seen from the
// target. Invisible children count towards the union.
Rectangle DisplayObjectContainer::getBounds(const DisplayObject* target) const {
    if (_children.empty()) {
        Point p = getTransformationMatrix(target).transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    Rectangle r = _children.front()->getBounds(target);
    for (size_t i = 1; i < _children.size(); ++i) r = r.unionWith(_children[i]->getBounds(target));
    return r;
}

// The topmost child is asked first and the first hit wins. The container has no area of its own,
// so a point between its children answers null.
DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = _children[i].get();
        // A flattened child covers no area.
        if (!c->visible() || !c->touchable() || c->scaleX() == 0 || c->scaleY() == 0) continue;
        // A child's matrix maps its space into this one; the inverse carries the point down into
        // the child's space. A scale of 0 has no inverse, so such children must be skipped before
        // this step.
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

// `alpha` already holds this object's own share. Each matrix push needs its pop, or the next child
// would be drawn in this one's space.
void DisplayObjectContainer::renderChildren(Painter& painter, double alpha) {
    for (size_t i = 0; i < _children.size(); ++i) {
        DisplayObject* c = _children[i].get();
        if (!c->visible() || c->alpha() <= 0 || c->scaleX() == 0 || c->scaleY() == 0) continue;
        painter.pushMatrix();
        painter.prependMatrix(c->transformationMatrix());
        c->render(painter, alpha);
        painter.popMatrix();
    }
}

void DisplayObjectContainer::render(Painter& painter, double parentAlpha) {
    renderChildren(painter, parentAlpha * this->alpha());
}

// The children leave the list and lose their parent before their own dispose runs, so none of them
// finds itself still in this container. The base class is disposed last.
void DisplayObjectContainer::dispose() {
    auto children = std::move(_children);
    _children.clear();
    for (auto& c : children) {
        c->setParent(nullptr);
        c->dispose();
        releaseLater(std::move(c));
    }
    DisplayObject::dispose();
}

void DisplayObjectContainer::collect(std::vector<DisplayObject*>& out) {
    out.push_back(this);
    for (const auto& c : _children) {
        if (auto* cc = c->asContainer())
            cc->collect(out);
        else
            out.push_back(c.get());
    }
}

// The objects are gathered first, parents before their children, so listeners may change the tree
// during the walk. An object added by a listener does not get this event.
void DisplayObjectContainer::broadcastEvent(Event& event) {
    std::vector<DisplayObject*> all;
    collect(all);
    for (DisplayObject* o : all) {
        event.setTarget(o);
        event.setPhase(Event::Phase::AtTarget);
        // The event is shared by all the objects: without the reset, a listener that stops
        // propagation on one would affect those after it.
        event.resetPropagation();
        o->invokeListeners(event, false);
    }
}

}  // namespace platform
