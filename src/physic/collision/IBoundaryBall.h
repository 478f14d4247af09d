#pragma once
#include "math/Vector2D.h"

namespace physic {

// What the pitch boundary needs of the ball: where it is, how it moves, how high it flies, and the
// bounces it makes off walls, posts and nets.
class IBoundaryBall {
  public:
    virtual ~IBoundaryBall() = default;
    // The body itself: writes move the ball without touching its view.
    virtual math::Vector2D& boundaryPosition() = 0;
    // Units per second.
    virtual const math::Vector2D& boundaryVelocity() const = 0;
    // In crossbar units: the bar stands at 8.
    virtual double height() const = 0;
    // The radius of the ball's collision shape.
    virtual double collisionRadius() const = 0;
    // ratio > 0: the ball leaves toward larger coordinates; |ratio| > 1 makes a bumper kick.
    virtual void bounceV(double ratio, double wall, double bias) = 0;
    virtual void bounceH(double ratio, double wall, double bias) = 0;
    // Holds the ball under a ceiling.
    virtual void bounceZ(double ceil) = 0;
};

}  // namespace physic
