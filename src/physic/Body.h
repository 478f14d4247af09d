#pragma once
#include "math/Vector2D.h"

namespace physic {

// A point mass that is its own position. Physics works with impulses only: every setForce is one
// kick, and every update is one fixed step of `rate` seconds whatever time the clock reports.
class Body : public math::Vector2D {
  public:
    Body(double mass, double friction, double x, double y);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    double friction;
    double deltaX = 0;
    double deltaY = 0;
    double rate = 1.0 / 60;

    // A mass-less body takes no impulse (it would fly off to infinity).
    void setForce(double x, double y);
    void update(double time);

    math::Vector2D& velocity() { return _velocity; }
    const math::Vector2D& velocity() const { return _velocity; }
    double mass() const { return _mass; }
    // The angle of the velocity; 0 at rest.
    double direction() const;
    // Turns the velocity 2 % of the shortest way toward `delta`, keeping its speed; NaN does nothing.
    void bendDirection(double delta);
    double distanceToForce(double dist) const;
    double forceToDistance(double force) const;
    double velocityToDistance(double vel) const;
    void dispose() { _velocity.set(0, 0); }

    // Where the body stands, as a vector to write through.
    math::Vector2D& position() { return *this; }
    const math::Vector2D& position() const { return *this; }

  private:
    double _mass;

  protected:
    math::Vector2D _velocity;
};

}  // namespace physic
