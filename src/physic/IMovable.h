#pragma once
#include "math/Vector2D.h"

namespace physic {

// Anything the camera can follow.
class IMovable {
  public:
    virtual ~IMovable() = default;
    virtual const math::Vector2D& position() const = 0;
};

}  // namespace physic
