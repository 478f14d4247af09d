#pragma once
#include <span>

#include "math/Vector2D.h"

namespace platform {
class VShape;
}

namespace physic {

// A collision shape: decides only whether a point lies inside.
class ICollidable {
  public:
    virtual ~ICollidable() = default;
    virtual void translate(double x, double y) = 0;
    // Strictly inside: a point on the outline is outside.
    virtual bool collideVector(const math::Vector2D& v) = 0;
    // Draws the shape into a developer overlay.
    virtual void debugDraw(platform::VShape& overlay) = 0;
    // Radians; positive turns clockwise on screen.
    virtual void rotate(double angle) = 0;
    // The points that stand for this shape against another; the list is reused, never rebuilt.
    virtual std::span<const math::Vector2D> toTestVectors() = 0;
    virtual double radius() const = 0;
};

}  // namespace physic
