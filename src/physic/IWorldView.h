#pragma once

namespace physic {

// The frame-by-frame look of a view that is a frame clip.
class IViewClip {
  public:
    virtual ~IViewClip() = default;
    virtual int currentFrame() const = 0;
    virtual void setCurrentFrame(int frame) = 0;
};

// What a world object needs of its picture. The engine stays free of the display framework: the
// match screens hand in adapters over display objects, tests and benchmarks a HeadlessView.
class IWorldView {
  public:
    virtual ~IWorldView() = default;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setPosition(double x, double y) = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    virtual void setScale(double sx, double sy) = 0;
    // Radians, clockwise on screen.
    virtual double rotation() const = 0;
    virtual void setRotation(double r) = 0;
    virtual void setTouchable(bool touchable) = 0;
    // Null unless the view is a frame clip.
    virtual IViewClip* clip() { return nullptr; }
    // Frees the display resources; called once by the owner.
    virtual void dispose() = 0;
};

}  // namespace physic
