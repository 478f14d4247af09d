#pragma once

namespace kw {

// Anything with a position and a size in its parent's coordinates (GPU and native display objects).
class IPlaceable {
  public:
    virtual ~IPlaceable() = default;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
};

// Adapts any object with public x, y, width and height members.
template <class T>
class PlaceableRef : public IPlaceable {
  public:
    explicit PlaceableRef(T& object) : _o(object) {}
    double x() const override { return _o.x; }
    double y() const override { return _o.y; }
    double width() const override { return _o.width; }
    double height() const override { return _o.height; }
    void setX(double v) override { _o.x = v; }
    void setY(double v) override { _o.y = v; }

  private:
    T& _o;
};

}  // namespace kw
