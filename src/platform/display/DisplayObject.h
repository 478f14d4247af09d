#pragma once
#include <memory>
#include <string>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/TweenProperty.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class Painter;

// A node of the GPU display tree.
//
// Ownership: a container owns its children. Adding an object to a container hands its
// std::unique_ptr over; removing it without dispose hands the std::unique_ptr back. Removing with
// dispose, or disposing a container, deletes the children at the end of the frame, so an object
// may dispose its own screen from inside one of its listeners. `dispose()` also removes every
// listener; the object itself stays valid for its owner.
//
// Rotation is in radians, clockwise on screen. A negative scale mirrors.
class DisplayObject : public EventDispatcher {
  public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // Delivered once a frame, with the frame's seconds as data, to objects on the stage.
    static constexpr const char* ENTER_FRAME = "enterFrame";

    DisplayObject();
    ~DisplayObject() override;

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v) { _x = v; }
    void setY(double v) { _y = v; }
    void setPosition(double x, double y) { _x = x, _y = y; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double v) { _pivotX = v; }
    void setPivotY(double v) { _pivotY = v; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v) { _scaleX = v; }
    void setScaleY(double v) { _scaleY = v; }
    // Uniform scale: sets both; reads scaleX.
    double scale() const { return _scaleX; }
    void setScale(double v) { _scaleX = _scaleY = v; }
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }
    double alpha() const { return _alpha; }
    void setAlpha(double v) { _alpha = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool visible() const { return _visible; }
    virtual void setVisible(bool v) { _visible = v; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }

    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    // The stage this object is on, or null.
    Stage* stage();
    bool isOnStage() { return stage() != nullptr; }

    // Local → parent space.
    Matrix transformationMatrix() const;
    // Local → the space of `targetSpace` (null: the topmost ancestor's space).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds in another object's space (null: the topmost ancestor's).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // Bounds in the parent's space.
    Rectangle bounds() const;

    // Width and height of the bounds in the parent's space; setting them changes the scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;

    // The object under a point of this object's space. Invisible and untouchable objects answer
    // null. Override to give an object a larger or smaller hit area.
    virtual DisplayObject* hitTest(const Point& local);

    // Draws the object; the painter's matrix already includes its own transform.
    virtual void render(Painter& painter, double parentAlpha);
    // The object as a container, or null: the frame's walk over the tree asks it of every object.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }

    // Answers the object, now the caller's; null when disposed or without a parent.
    std::unique_ptr<DisplayObject> removeFromParent(bool dispose = false);
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

    // Travels the tree: capture listeners from the top down, the target, then (for bubbling
    // events) every ancestor up to the top. Stop-propagation ends it after the current object.
    void dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEventWith;

    // Objects released by disposing their parents wait here until the end of the frame.
    static void releaseLater(std::unique_ptr<DisplayObject> object);
    static void collectReleased();

  protected:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* p) { _parent = p; }
    Rectangle boundsOfRect(const Rectangle& local, const DisplayObject* targetSpace) const;

  private:
    double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0;
    double _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true, _touchable = true, _disposed = false;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
};

// Tweens reach display objects by property name (`Tweener::to(object, 0.5, {{"alpha", 0}})`), filed
// under the DisplayObject so that it kills them when it goes.
inline const void* tweenTarget(const DisplayObject* object) {
    return object;
}
// x, y, pivotX, pivotY, scaleX, scaleY, scale, rotation, alpha, width, height; another name throws
// std::invalid_argument.
TweenProperty tweenProperty(DisplayObject* object, const std::string& name, double value);

}  // namespace platform
