/*
 * Does the plane geometry on vectors and raw coordinates: lengths, angles, side tests, reflection
 * and rotation. Angle differences all go through shortestAngle, and several divisions are guarded
 * so that a zero length or divisor gives a finite result.
 */
#include "math/Vector2D.h"

#include <cmath>

#include "kw/utils/KwMath.h"
#include "kw/utils/StringUtils.h"

namespace math {

namespace {
constexpr double PI = 3.141592653589793;
}  // namespace

double Vector2D::length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double Vector2D::dotBetween(double x1, double y1, double x2, double y2) {
    return x1 * x2 + y1 * y2;
}

double Vector2D::angleBetween(const Vector2D& a, const Vector2D& b) {
    // The y difference is reversed because screen y grows downward: from (0,0) to (0,-1) gives
    // PI/2, straight up.
    return std::atan2(a.y - b.y, b.x - a.x);
}

double Vector2D::angleBetweenPoints(double x1, double y1, double x2, double y2) {
    return std::atan2(y1 - y2, x2 - x1);
}

double Vector2D::distanceBetween(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool Vector2D::collidePlan(const Vector2D& a, const Vector2D& b, const Vector2D& p, Trace trace) {
    // The normal stays unscaled, as only the comparison counts. For a (0,0) and b (1,0) it is
    // (0,1), so p (0,1) compares 1 > 0 and is true.
    double nx = a.y - b.y, ny = b.x - a.x;
    double np = nx * p.x + ny * p.y;
    double na = nx * a.x + ny * a.y;
    if (trace) trace("collidePlan " + kw::numberToString(np) + " " + kw::numberToString(na));
    return np > na;
}

double Vector2D::distanceToPlan(const Vector2D& a, const Vector2D& b, const Vector2D& c) {
    double bax = b.x - a.x, bay = b.y - a.y;
    double acx = a.x - c.x, acy = a.y - c.y;
    double len = length(bax, bay);
    // With a and b equal the numerator is 0 too, so the answer is 0 wherever c lies.
    if (len == 0) len = 1;
    return std::fabs(bax * acy - bay * acx) / len;
}

bool Vector2D::betweenPoints(const Vector2D& a, const Vector2D& b, const Vector2D& c) {
    // Tests the bounding box, edges included, not the segment: (9,1) counts as between (0,0) and
    // (10,10).
    return kw::KwMath::min(a.x, b.x) <= c.x && c.x <= kw::KwMath::max(a.x, b.x) &&
           kw::KwMath::min(a.y, b.y) <= c.y && c.y <= kw::KwMath::max(a.y, b.y);
}

void Vector2D::getNormal(const Vector2D& a, const Vector2D& b, Vector2D& out) {
    // Read both inputs before writing: `out` may be one of them.
    double nx = a.y - b.y, ny = b.x - a.x;
    out.x = nx;
    out.y = ny;
    out.Normalize();
}

void Vector2D::bounce(Vector2D& out, const Vector2D& force, const Vector2D& normal, double coef) {
    // The normal must have length 1. Force (3,4) on normal (0,-1) with coef 0.5 has d = -4 and
    // gives (1.5,-2). The locals let out be one of the inputs.
    double d = force.x * normal.x + force.y * normal.y;
    double ox = (force.x - 2 * d * normal.x) * coef;
    double oy = (force.y - 2 * d * normal.y) * coef;
    out.x = ox;
    out.y = oy;
}

double Vector2D::wrapAngle(double a) {
    double x = a + PI, y = 2 * PI;
    // floor, unlike fmod, also brings negative angles into range; PI itself becomes -PI.
    double m = x - y * std::floor(x / y);
    return m - PI;
}

double Vector2D::shortestAngle(double start, double end) {
    // fmod keeps the sign of its dividend, so 3 PI is added to make it positive. From 3 to -3 the
    // answer is about 0.283, not -6.
    return std::fmod(std::fmod(end - start, 2 * PI) + 3 * PI, 2 * PI) - PI;
}

double Vector2D::substractAngle(double a1, double a2) {
    return shortestAngle(a2, a1);
}

double Vector2D::lerpAngle(double start, double end, double t) {
    // The result is not wrapped: from 3 to -3 at t = 1 it is about 3.283.
    return start + shortestAngle(start, end) * t;
}

double Vector2D::Length() const {
    return std::sqrt(x * x + y * y);
}

void Vector2D::Normalize() {
    double l = Length();
    if (l > 0) {
        x /= l;
        y /= l;
    }
}

void Vector2D::scalarDiv(double s) {
    // A zero, negative or NaN divisor leaves the vector unchanged.
    if (s > 0) {
        x /= s;
        y /= s;
    }
}

void Vector2D::div(const Vector2D& v) {
    x /= v.x > 0 ? v.x : 1;
    y /= v.y > 0 ? v.y : 1;
}

Projection Vector2D::projectWithMag(const Vector2D& v) const {
    // A true projection only when v has length 1, since m is not divided by its squared length.
    double m = dot(v);
    return Projection{Vector2D(v.x * m, v.y * m), m};
}

Vector2D Vector2D::project(const Vector2D& v) const {
    return projectWithMag(v).vector;
}

void Vector2D::rotateVector(double angle) {
    rotatePrecalc(std::cos(angle), std::sin(angle));
}

void Vector2D::rotatePrecalc(double c, double s) {
    // Both results are computed before x is overwritten, because each needs the old pair.
    double nx = x * c - y * s;
    double ny = x * s + y * c;
    x = nx;
    y = ny;
}

double Vector2D::distance(const Vector2D& v) const {
    return distanceBetween(x, y, v.x, v.y);
}

double Vector2D::distanceToPoint(double px, double py) const {
    return distanceBetween(x, y, px, py);
}

std::string Vector2D::toString() const {
    return "X : " + kw::numberToString(x) + " Y : " + kw::numberToString(y);
}

}  // namespace math
