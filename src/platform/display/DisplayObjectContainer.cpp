#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    auto children = std::move(_children);
    _children.clear();
    for (DisplayObject* c : children) {
        c->setParent(nullptr);
        delete c;
    }
}

void DisplayObjectContainer::forgetChild(DisplayObject* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    if (!child) throw std::invalid_argument("a null child cannot be added");
    for (DisplayObject* p = this; p; p = p->parent())
        if (p == child)
            throw std::invalid_argument("an object cannot be added to itself or one of its descendants");
    if (index < 0 || index > numChildren()) throw std::out_of_range("child index out of range");
    if (child->parent() == this) {
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    child->removeFromParent(false);
    _children.insert(_children.begin() + index, child);
    child->setParent(this);
    child->dispatchEventWith(ADDED);
    if (stage()) {
        Event e(ADDED_TO_STAGE);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child))
            c->broadcastEvent(e);
        else
            child->dispatchEvent(e);
    }
    return child;
}

DisplayObject* DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, dispose);
}

DisplayObject* DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    DisplayObject* child = _children[index];
    child->dispatchEventWith(REMOVED);
    if (stage()) {
        Event e(REMOVED_FROM_STAGE);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child))
            c->broadcastEvent(e);
        else
            child->dispatchEvent(e);
    }
    // Listeners may have moved things around.
    if (child->parent() == this) {
        forgetChild(child);
        child->setParent(nullptr);
    }
    if (dispose) {
        child->dispose();
        if (!child->parent()) releaseLater(child);
        return nullptr;
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    begin = std::max(0, begin);
    for (int i = end - 1; i >= begin; --i)
        if (i < numChildren()) removeChildAt(i, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (DisplayObject* c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    auto it = std::find(_children.begin(), _children.end(), child);
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("not a child of this container");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    if (old == index) return;
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, child);
}

void DisplayObjectContainer::bringToTop(DisplayObject* child) {
    setChildIndex(child, numChildren() - 1);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) throw std::invalid_argument("not a child of this container");
    std::swap(_children[i], _children[j]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject*, const DisplayObject*)>& less) {
    std::stable_sort(_children.begin(), _children.end(), less);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* target) const {
    if (_children.empty()) {
        Point p = getTransformationMatrix(target).transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    Rectangle r = _children.front()->getBounds(target);
    for (size_t i = 1; i < _children.size(); ++i) r = r.unionWith(_children[i]->getBounds(target));
    return r;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = _children[i];
        // A flattened child covers no area.
        if (!c->visible() || !c->touchable() || c->scaleX() == 0 || c->scaleY() == 0) continue;
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::renderChildren(Painter& painter, double alpha) {
    for (size_t i = 0; i < _children.size(); ++i) {
        DisplayObject* c = _children[i];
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

void DisplayObjectContainer::dispose() {
    auto children = std::move(_children);
    _children.clear();
    for (DisplayObject* c : children) {
        c->setParent(nullptr);
        c->dispose();
        releaseLater(c);
    }
    DisplayObject::dispose();
}

void DisplayObjectContainer::collect(std::vector<DisplayObject*>& out) {
    out.push_back(this);
    for (DisplayObject* c : _children) {
        if (auto* cc = dynamic_cast<DisplayObjectContainer*>(c))
            cc->collect(out);
        else
            out.push_back(c);
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    std::vector<DisplayObject*> all;
    collect(all);
    for (DisplayObject* o : all) {
        event.setTarget(o);
        event.setPhase(Event::Phase::AtTarget);
        event.resetPropagation();
        o->invokeListeners(event, false);
    }
}

}  // namespace platform
