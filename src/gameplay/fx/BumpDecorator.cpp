#include "gameplay/fx/BumpDecorator.h"

#include <cmath>

#include "gameplay/Ground.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double FRAME_ROTATION = PI / 2;
}  // namespace

BumpDecorator::BumpDecorator(double, double)
    : _up(std::make_unique<View>(View::Kind::IMAGE, LARGE, LARGE_WIDTH, LARGE_HEIGHT)),
      _left(std::make_unique<View>(View::Kind::IMAGE, SHORT, SHORT_WIDTH, SHORT_HEIGHT)),
      _down(std::make_unique<View>(View::Kind::IMAGE, LARGE, LARGE_WIDTH, LARGE_HEIGHT)),
      _right(std::make_unique<View>(View::Kind::IMAGE, SHORT, SHORT_WIDTH, SHORT_HEIGHT)) {
    offsetX = -_left->baseHeight();
    offsetY = _up->baseHeight() - _left->baseWidth();
    place(*_up, offsetX, offsetY, 0);
    place(*_left, offsetX, offsetY + _left->baseWidth(), 3 * PI / 2);
    place(*_down, offsetX + _up->baseWidth(), offsetY + _left->baseWidth(), PI);
    place(*_right, offsetX + _up->baseWidth(), offsetY, PI / 2);
}

BumpDecorator::~BumpDecorator() {
    if (!_ground) return;
    for (View* v : {_up.get(), _left.get(), _down.get(), _right.get()}) _ground->removeView(v);
}

// The frame is drawn four times its size and turned a quarter turn clockwise at the pitch's origin:
// each bumper is placed in the frame's space and carried into the pitch's.
void BumpDecorator::place(View& child, double x, double y, double rotation) {
    double c = std::cos(FRAME_ROTATION), s = std::sin(FRAME_ROTATION);
    child.setPosition(SCALE * (x * c - y * s), SCALE * (x * s + y * c));
    child.setRotation(rotation + FRAME_ROTATION);
    child.setScale(SCALE);
    child.setTouchable(false);
}

void BumpDecorator::insertInto(Ground& ground) {
    _ground = &ground;
    for (View* v : {_up.get(), _left.get(), _down.get(), _right.get()}) ground.addBelowGrass(v);
}

}  // namespace gameplay
