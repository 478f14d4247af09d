#include "physic/collision/Box.h"

#include <cmath>
#include <vector>

#include "platform/vector/VShape.h"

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

void Box::debugDraw(platform::VShape& overlay) {
    refresh();
    overlay.beginFill(0xff0000, 0.5);
    overlay.moveTo(vectors[0].x, vectors[0].y);
    for (size_t i = 1; i < vectors.size(); ++i) overlay.lineTo(vectors[i].x, vectors[i].y);
    overlay.endFill();
    // The up axis, 100 pitch units long.
    overlay.lineStyle(1, 0xff0000);
    overlay.moveTo(posx, posy);
    overlay.lineTo(posx + _normal.x * 100, posy + _normal.y * 100);
    overlay.lineStyle(0);
}

}  // namespace physic
