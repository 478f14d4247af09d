#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "math/Vector2D.h"
#include "physic/collision/ICollisionCallback.h"

namespace gameplay {

class Ground;

// The pitch cut into square cells, with the objects placed on them: hands out free cells to drop
// booster tokens on and tests a moving object against what lies there.
class SurfaceGrid {
  public:
    static constexpr int TILE_SIZE = 50;  // pitch units
    static constexpr int MAX_DRAWS = 80;

    // `max` objects at most, -1 for no limit.
    explicit SurfaceGrid(Ground& ground, int max = -1);

    // The corner of a free cell, or null; the one shared point is overwritten by the next pick.
    const math::Vector2D* pick();
    void add(physic::ICollisionCallback* obj, double posX, double posY);
    void remove(physic::ICollisionCallback* obj);
    // Lets `mobile` touch the first placed object one of whose box corners lies inside its shape.
    void collide(physic::ICollisionCallback& mobile);
    const std::vector<physic::ICollisionCallback*>& object() const { return _object; }
    const std::vector<uint32_t>& location() const { return _location; }
    math::Vector2D corner(uint32_t cell) const;

    Ground* ground;
    int limit;
    int sizeX;
    int sizeY;
    int size;

  private:
    std::vector<physic::ICollisionCallback*> _object;
    std::vector<uint32_t> _location;
    math::Vector2D _helperPoint;
};

}  // namespace gameplay
