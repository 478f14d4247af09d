/*
 * Implements the tree node's geometry, event travel and delayed deletion. Matrices are computed on
 * request from position, pivot, scale and rotation, and bounds, sizes and point conversions all
 * build on them. Events follow the parent chain down to the target and, if they bubble, back up.
 * Released objects wait in one shared list until collectReleased deletes them, and each destructor
 * detaches its object from parent, tweens and framework.
 */
#include "platform/display/DisplayObject.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display/DisplayFramework.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"

namespace platform {

namespace {
// Whatever is still waiting when the program ends goes with it.
struct Released {
    std::vector<std::unique_ptr<DisplayObject>> list;
    // The list is swapped out before its objects are deleted, so destructors that release more
    // objects append to a fresh list, not to the one being destroyed.
    ~Released() {
        while (!list.empty()) auto batch = std::exchange(list, {});
    }
};
std::vector<std::unique_ptr<DisplayObject>>& released() {
    static Released r;
    return r.list;
}

using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);
// Calls through these member pointers stay virtual, so a class that overrides width or setWidth is
// tweened through its own version.
const std::unordered_map<std::string, std::pair<Getter, Setter>>& tweenableProperties() {
    static const std::unordered_map<std::string, std::pair<Getter, Setter>> table = {
        {"x", {&DisplayObject::x, &DisplayObject::setX}},
        {"y", {&DisplayObject::y, &DisplayObject::setY}},
        {"pivotX", {&DisplayObject::pivotX, &DisplayObject::setPivotX}},
        {"pivotY", {&DisplayObject::pivotY, &DisplayObject::setPivotY}},
        {"scaleX", {&DisplayObject::scaleX, &DisplayObject::setScaleX}},
        {"scaleY", {&DisplayObject::scaleY, &DisplayObject::setScaleY}},
        {"scale", {&DisplayObject::scale, &DisplayObject::setScale}},
        {"rotation", {&DisplayObject::rotation, &DisplayObject::setRotation}},
        {"alpha", {&DisplayObject::alpha, &DisplayObject::setAlpha}},
        {"width", {&DisplayObject::width, &DisplayObject::setWidth}},
        {"height", {&DisplayObject::height, &DisplayObject::setHeight}},
    };
    return table;
}
}  // namespace

// The returned functions hold the bare object pointer. That works because both dispose and the
// destructor kill the object's tweens.
TweenProperty tweenProperty(DisplayObject* object, const std::string& name, double value) {
    auto it = tweenableProperties().find(name);
    if (it == tweenableProperties().end()) throw std::invalid_argument("no display property named " + name);
    auto get = it->second.first;
    auto set = it->second.second;
    return {name, [object, get] { return (object->*get)(); }, [object, set](double v) { (object->*set)(v); },
            value};
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (_parent) _parent->forgetChild(this);
    _parent = nullptr;
    Tweener::killTweensOf(this);
    if (DisplayFramework::exists()) DisplayFramework::instance().forgetObject(this);
}

DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

Stage* DisplayObject::stage() {
    return dynamic_cast<Stage*>(base());
}

Matrix DisplayObject::transformationMatrix() const {
    double cs = 1, sn = 0;
    if (_rotation != 0) {
        cs = std::cos(_rotation);
        sn = std::sin(_rotation);
    }
    Matrix m;
    m.a = cs * _scaleX;
    m.b = sn * _scaleX;
    m.c = -sn * _scaleY;
    m.d = cs * _scaleY;
    // Chosen so that the pivot lands on (x, y): with x = 100, pivotX = 10, scaleX = 2 and no
    // rotation, tx is 80, and local 10 maps to 10 * 2 + 80 = 100.
    m.tx = _x - _pivotX * m.a - _pivotY * m.c;
    m.ty = _y - _pivotX * m.b - _pivotY * m.d;
    return m;
}

namespace {
// Local → the space the topmost ancestor lives in.
Matrix toBaseSpace(const DisplayObject* o) {
    Matrix m;
    // The object's own transform comes first, then each parent's; the topmost ancestor's own
    // transform is included.
    for (; o; o = o->parent()) m = m.then(o->transformationMatrix());
    return m;
}
}  // namespace

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return {};
    if (target && target == static_cast<const DisplayObject*>(_parent)) return transformationMatrix();
    Matrix m = toBaseSpace(this);
    if (!target) return m;
    // Goes up to the common base and back down into the target. The result has meaning only if
    // both objects share the same topmost ancestor.
    return m.then(toBaseSpace(target).inverted());
}

Rectangle DisplayObject::boundsOfRect(const Rectangle& local, const DisplayObject* target) const {
    return getTransformationMatrix(target).transformBounds(local);
}

// A plain object has no content, so it answers an empty rectangle at its origin; classes with
// content override this.
Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    return boundsOfRect({}, target);
}

Rectangle DisplayObject::bounds() const {
    return getBounds(_parent);
}

double DisplayObject::width() const {
    return getBounds(_parent).width;
}
double DisplayObject::height() const {
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(double w) {
    // Measured at unit scale so rotation and the content's own size count; mirroring is kept.
    double sign = _scaleX < 0 ? -1 : 1;
    _scaleX = sign;
    double w0 = width();
    // With scaleX = -3 and unrotated content 50 wide, setWidth(100) measures 50 at scale -1 and
    // ends at -2. Content of zero width keeps the scale of 1 or -1 set above, as there is nothing
    // to divide by.
    if (w0 != 0) _scaleX = sign * w / w0;
}

void DisplayObject::setHeight(double h) {
    double sign = _scaleY < 0 ? -1 : 1;
    _scaleY = sign;
    double h0 = height();
    if (h0 != 0) _scaleY = sign * h / h0;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return getTransformationMatrix(nullptr).transform(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    return getTransformationMatrix(nullptr).inverted().transform(p);
}

// Alpha is not looked at: a fully transparent object is still hit unless it is hidden or
// untouchable.
DisplayObject* DisplayObject::hitTest(const Point& local) {
    if (!_visible || !_touchable) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter&, double) {}

// Without a parent, null comes back because the caller's side already owns the object; dispose
// then still cleans it up but does not delete it.
std::unique_ptr<DisplayObject> DisplayObject::removeFromParent(bool dispose) {
    if (_parent) return _parent->removeChild(this, dispose);
    if (dispose) this->dispose();
    return nullptr;
}

void DisplayObject::dispose() {
    _disposed = true;
    removeAllEventListeners();
    // The destructor does this too, but deletion may wait until the frame's end, and tweens must
    // not move the object until then.
    Tweener::killTweensOf(this);
}

void DisplayObject::dispatchEvent(Event& event) {
    event.setTarget(this);
    if (!_parent) {
        event.setPhase(Event::Phase::AtTarget);
        invokeListeners(event, false);
        return;
    }
    // The path is fixed before any listener runs, so listeners that move objects do not change who
    // hears this event. For a leaf in B in A the order is A, B, leaf, B, A.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = _parent; o; o = o->_parent) chain.push_back(o);
    event.setPhase(Event::Phase::Capturing);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->invokeListeners(event, true);
        if (event.propagationStopped()) return;
    }
    event.setPhase(Event::Phase::AtTarget);
    invokeListeners(event, false);
    // A stop while capturing has already returned above, so in that case the target hears nothing.
    if (!event.bubbles() || event.propagationStopped()) return;
    event.setPhase(Event::Phase::Bubbling);
    for (DisplayObject* o : chain) {
        o->invokeListeners(event, false);
        if (event.propagationStopped()) return;
    }
}

// Takes ownership at once; a null pointer is ignored.
void DisplayObject::releaseLater(std::unique_ptr<DisplayObject> object) {
    if (object) released().push_back(std::move(object));
}

void DisplayObject::collectReleased() {
    // Deleting may release more objects; keep going until none is left.
    while (!released().empty()) auto batch = std::exchange(released(), {});
}

}  // namespace platform
