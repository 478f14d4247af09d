#include "physic/collision/Zone.h"

#include <cmath>

namespace physic {

Zone::Zone(double px, double py, double w, double h, double xmargin, double ymargin)
    : left(px), right(px + w), top(py), bottom(py + h), borderx(xmargin), bordery(0.7 * ymargin) {}

void Zone::registerBall(IBoundaryBall& c) {
    _ball = &c;
    _rad = c.collisionRadius() / 4;
}

void Zone::offsets() {
    double h = _ball->height();
    _zx = PERSPECTIVE_X * h;
    _zy = PERSPECTIVE_Y * h;
    _gzx = _zx / 16;
}

int Zone::testCircle() {
    if (!_ball) return 0;
    offsets();
    _score = 0;
    const math::Vector2D& v = _ball->boundaryVelocity();
    if (v.y > -MIN_VEL)
        testBottom();
    else
        testTop();
    if (v.x > -MIN_VEL)
        testRight();
    else
        testLeft();
    return _score;
}

void Zone::testLeft() {
    const math::Vector2D& p = _ball->boundaryPosition();
    if (p.x - _rad < left - borderx - _zx) _ball->bounceV(WALL_BOUNCE, left - borderx, -_zx);
}

void Zone::testRight() {
    const math::Vector2D& p = _ball->boundaryPosition();
    if (p.x + _rad > right + borderx + _zx) _ball->bounceV(-WALL_BOUNCE, right + borderx, _zx);
}

void Zone::testTop() {
    const math::Vector2D& p = _ball->boundaryPosition();
    const math::Vector2D& v = _ball->boundaryVelocity();
    if (p.y - _rad > top) return;
    double s = std::sin(std::atan2(-v.y, v.x));
    double reach = _zy * (0.1 + 0.9 * s);
    if (!(p.y - _rad <= top - reach)) return;
    double dR = (right + _gzx) - p.x;
    double dL = p.x - (left - _gzx);
    if (dR < 0) dR = 1000;
    if (dL < 0) dL = 1000;
    if (dR < _rad || dL < _rad || dR == 1000 || dL == 1000)
        _ball->bounceH(WALL_BOUNCE, top, -reach);
    else if (_zy > limit && p.y - _rad <= top - _zy)
        _ball->bounceH(WALL_BOUNCE, top, -reach);
    else if (p.y < top - _rad / 2 && _zy < limit)
        _score = 1;
}

void Zone::testBottom() {
    const math::Vector2D& p = _ball->boundaryPosition();
    const math::Vector2D& v = _ball->boundaryVelocity();
    if (p.y + _rad < bottom) return;
    double s = std::sin(std::atan2(v.y, v.x));
    double reach = _zy * (0.1 + 0.9 * s);
    if (!(p.y + _rad >= bottom + reach)) return;
    double dR = (right + _gzx) - p.x;
    double dL = p.x - (left - _gzx);
    if (dR < 0) dR = 1000;
    if (dL < 0) dL = 1000;
    if (dR < _rad || dL < _rad || dR == 1000 || dL == 1000)
        _ball->bounceH(-WALL_BOUNCE, bottom, reach);
    else if (_zy > limit && p.y + _rad >= bottom + _zy)
        _ball->bounceH(-WALL_BOUNCE, bottom, reach);
    else if (p.y > bottom + _rad / 2 && _zy < limit)
        _score = 2;
}

void Zone::testIngoal() {
    if (!_ball) return;
    offsets();
    const math::Vector2D& p = _ball->boundaryPosition();
    const math::Vector2D& v = _ball->boundaryVelocity();
    double s = std::sin(std::atan2(-v.y, v.x));
    double reach = _zy * (0.1 + 0.9 * s);
    if (v.x > 0) {
        double R = right + _gzx;
        if (p.x + _rad > R) {
            double off = p.x < R ? _rad : 0;
            if (p.y + off > bottom + reach || p.y - off < top - reach) _ball->bounceV(-GOAL_BOUNCE, R, _gzx);
        }
    } else {
        double L = left - _gzx;
        if (p.x - _rad < L) {
            double off = p.x > L ? _rad : 0;
            if (p.y + off > bottom + reach || p.y - off < top - reach) _ball->bounceV(GOAL_BOUNCE, L, -_gzx);
        }
    }
    // The side net may have moved the ball: read it again.
    const math::Vector2D& q = _ball->boundaryPosition();
    if (_ball->boundaryVelocity().y > 0) {
        if (q.y + _rad > bottom + bordery) _ball->bounceH(-GOAL_BOUNCE, bottom + bordery, _zy);
    } else {
        if (q.y - _rad < top - bordery) _ball->bounceH(GOAL_BOUNCE, top - bordery, -_zy);
    }
    if (_ball->height() > 8) _ball->bounceZ(8);
}

void Zone::fix() {
    if (!_ball) return;
    const math::Vector2D& v = _ball->boundaryVelocity();
    if (std::fabs(v.x) > 2 && std::fabs(v.y) > 2) return;
    math::Vector2D& p = _ball->boundaryPosition();
    if (cornerReach > 0 && std::hypot(v.x, v.y) < MIN_VEL) {
        double sx = p.x < left - borderx + cornerReach ? 1 : p.x > right + borderx - cornerReach ? -1 : 0;
        double sy = p.y < top + cornerReach ? 1 : p.y > bottom - cornerReach ? -1 : 0;
        if (sx != 0 && sy != 0) {
            p.x += sx * CORNER_NUDGE;
            p.y += sy * CORNER_NUDGE;
            return;
        }
    }
    if (p.x <= left - borderx + _rad)
        p.x += 3;
    else if (p.x >= right + borderx - _rad)
        p.x -= 3;
    if (p.y <= top + _rad)
        p.y += 3;
    else if (p.y >= bottom - _rad)
        p.y -= 3;
}

}  // namespace physic
