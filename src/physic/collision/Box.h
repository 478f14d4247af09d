#pragma once
#include <array>

#include "physic/collision/ICollidable.h"

namespace physic {

// An oriented rectangle. Corners are recomputed lazily, once per move or turn that is followed
// by a query.
class Box : public ICollidable {
  public:
    struct Bounds {
        double x, y, width, height;
    };

    Box(double x, double y, double width, double height, double offsetX = 0, double offsetY = 0);

    void translate(double x, double y) override;
    bool collideVector(const math::Vector2D& v) override;
    void debugDraw(platform::VShape& overlay) override;
    void rotate(double angle) override;
    std::span<const math::Vector2D> toTestVectors() override;
    double radius() const override { return _radius; }

    double angle() const { return _angle; }
    // The rotated up axis as of the last corner computation; (0, 0) before the first.
    const math::Vector2D& normal() const { return _normal; }

    double posx, posy;
    // Current corners, clockwise on screen from the top-left at angle 0.
    std::array<math::Vector2D, 4> vectors;
    // The size and first place of the box; never moved or turned afterwards.
    Bounds bounds;

  private:
    void refresh();

    bool _invalid = false;
    // Without a positive width and height a box holds no point; with both sides negative it
    // would otherwise be an ordinary box turned half a turn.
    bool _empty = false;
    double _angle = 0;
    std::array<math::Vector2D, 4> _initialVectors;
    math::Vector2D _normal;
    double _radius;
};

}  // namespace physic
