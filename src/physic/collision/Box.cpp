#include "physic/collision/Box.h"

#include <cmath>
#include <vector>

namespace physic {

Box::Box(double x, double y, double width, double height, double offsetX, double offsetY)
    : posx(x),
      posy(y),
      bounds{x - width / 2, y - height / 2, width, height},
      _initialVectors{math::Vector2D(-width / 2 + offsetX, -height / 2 + offsetY),
                      math::Vector2D(width / 2 + offsetX, -height / 2 + offsetY),
                      math::Vector2D(width / 2 + offsetX, height / 2 + offsetY),
                      math::Vector2D(-width / 2 + offsetX, height / 2 + offsetY)},
      _radius((width > height ? width : height) / 2) {
    _invalid = true;
    _empty = !(width > 0 && height > 0);
    for (size_t i = 0; i < 4; ++i)
        vectors[i] = math::Vector2D(_initialVectors[i].x + x, _initialVectors[i].y + y);
}

void Box::translate(double x, double y) {
    posx = x;
    posy = y;
    _invalid = true;
}

void Box::rotate(double angle) {
    _angle = angle;
    _invalid = true;
}

void Box::refresh() {
    if (!_invalid) return;
    double c = std::cos(_angle), s = std::sin(_angle);
    for (size_t i = 0; i < 4; ++i) {
        const auto& o = _initialVectors[i];
        vectors[i].x = o.x * c - o.y * s + posx;
        vectors[i].y = o.x * s + o.y * c + posy;
    }
    _normal.x = s;
    _normal.y = -c;
    _invalid = false;
}

bool Box::collideVector(const math::Vector2D& v) {
    refresh();
    if (_empty) return false;
    using math::Vector2D;
    return Vector2D::collidePlan(vectors[0], vectors[1], v) &&
           Vector2D::collidePlan(vectors[2], vectors[3], v) &&
           Vector2D::collidePlan(vectors[3], vectors[0], v) &&
           Vector2D::collidePlan(vectors[1], vectors[2], v);
}

std::span<const math::Vector2D> Box::toTestVectors() {
    refresh();
    return std::span<const math::Vector2D>(vectors.data(), vectors.size());
}

void Box::debugDraw(IDebugCanvas& canvas) {
    refresh();
    canvas.polygon(std::vector<math::Vector2D>(vectors.begin(), vectors.end()), 0xff0000, 0.5);
    math::Vector2D centre(posx, posy);
    canvas.line(centre, math::Vector2D(posx + _normal.x * 100, posy + _normal.y * 100), 0xff0000);
}

}  // namespace physic
