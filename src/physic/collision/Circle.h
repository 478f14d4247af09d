#pragma once
#include "physic/collision/ICollidable.h"

namespace physic {

class Circle : public ICollidable {
  public:
    Circle(double x, double y, double radius) : position(x, y), _radius(radius) {}

    void translate(double x, double y) override { position.set(x, y); }
    bool collideVector(const math::Vector2D& v) override { return position.distance(v) < _radius; }
    void debugDraw(platform::VShape& overlay) override;
    void rotate(double) override {}
    // The centre itself, so the test point always follows the circle.
    std::span<const math::Vector2D> toTestVectors() override {
        return std::span<const math::Vector2D>(&position, 1);
    }
    double radius() const override { return _radius; }
    void setRadius(double r) { _radius = r; }

    math::Vector2D position;

  private:
    double _radius;
};

}  // namespace physic
