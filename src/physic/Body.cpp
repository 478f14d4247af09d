/*
 * Integrates a body's motion one fixed step at a time: impulses change the velocity, then update()
 * damps it and moves the position.
 */
#include "physic/Body.h"

#include <cmath>

namespace physic {

Body::Body(double mass, double friction, double x, double y)
    : math::Vector2D(x, y), friction(friction), _mass(mass), _velocity(0, 0) {}

void Body::setForce(double x, double y) {
    if (_mass == 0) return;
    // With mass 2 and rate 1/60, a force of 120 adds 120 / 60 / 2 = 1 to the velocity.
    _velocity.x += x * rate / _mass;
    _velocity.y += y * rate / _mass;
}

void Body::update(double) {
    // Friction is a share lost per step, taken before the move: at 0.1, velocity 1 becomes 0.9.
    _velocity.x -= _velocity.x * friction;
    _velocity.y -= _velocity.y * friction;
    deltaX = _velocity.x * rate;
    deltaY = _velocity.y * rate;
    x += deltaX;
    y += deltaY;
}

double Body::direction() const {
    return std::atan2(-_velocity.y, _velocity.x);
}

void Body::bendDirection(double delta) {
    if (std::isnan(delta)) return;
    double s = _velocity.Length();
    double a = math::Vector2D::lerpAngle(direction(), delta, 0.02);
    _velocity.x = std::cos(a) * s;
    // The minus undoes the y flip in direction().
    _velocity.y = -std::sin(a) * s;
}

double Body::distanceToForce(double dist) const {
    return dist * _mass / rate / rate * friction;
}

double Body::forceToDistance(double force) const {
    double v = force * rate / _mass;
    return v - v * 0.23 / rate * friction;
}

double Body::velocityToDistance(double vel) const {
    return vel - vel * 0.23 * friction;
}

}  // namespace physic
