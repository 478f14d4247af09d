#pragma once
#include "math/Vector2D.h"
#include "physic/collision/ICollidable.h"

namespace physic {

// A participant of the collision pass.
class ICollisionCallback {
  public:
    virtual ~ICollisionCallback() = default;
    virtual void collided(ICollisionCallback& other) = 0;
    virtual void noCollision() = 0;
    virtual ICollidable* cObject() const = 0;
    virtual const math::Vector2D& position() const = 0;
};

}  // namespace physic
