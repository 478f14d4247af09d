#pragma once
#include <cstdint>
#include <vector>

#include "math/Vector2D.h"

namespace physic {

// Where shapes draw themselves for the developer overlay; the display layer supplies one.
class IDebugCanvas {
  public:
    virtual ~IDebugCanvas() = default;
    virtual void polygon(const std::vector<math::Vector2D>& points, uint32_t fill, double alpha) = 0;
    virtual void line(const math::Vector2D& from, const math::Vector2D& to, uint32_t color) = 0;
    virtual void circle(const math::Vector2D& centre, double radius, uint32_t fill, uint32_t outline) = 0;
};

}  // namespace physic
