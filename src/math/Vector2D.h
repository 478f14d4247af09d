#pragma once
#include <string>
#include <string_view>

namespace math {

class Vector2D;

// What `projectWithMag` answers: the projected vector and the projection's magnitude.
struct Projection;

// A mutable 2D vector. Angles are radians with y pointing up: the direction of angle a is
// (cos a, -sin a). A vector whose x is NaN stands for "no value".
// Owners hand out their vectors by reference (a body is its own position), so callers that move an
// object write through the reference they were given.
class Vector2D {
  public:
    double x;
    double y;

    Vector2D(double x = 0, double y = 0) : x(x), y(y) {}

    static double length(double x, double y);
    static double dotBetween(double x1, double y1, double x2, double y2);
    static double angleBetween(const Vector2D& a, const Vector2D& b);
    static double angleBetweenPoints(double x1, double y1, double x2, double y2);
    static double distanceBetween(double x1, double y1, double x2, double y2);
    // A sink for a line of the developer trace (`platform::Debug::trace`).
    using Trace = void (*)(std::string_view line);
    // True when p lies strictly on the right-hand side (on screen, y down) of the directed line a->b.
    // `trace`, when given, hears the two sides compared.
    static bool collidePlan(const Vector2D& a, const Vector2D& b, const Vector2D& p, Trace trace = nullptr);
    static double distanceToPlan(const Vector2D& a, const Vector2D& b, const Vector2D& c);
    static bool betweenPoints(const Vector2D& a, const Vector2D& b, const Vector2D& c);
    static void getNormal(const Vector2D& a, const Vector2D& b, Vector2D& out);
    static void bounce(Vector2D& out, const Vector2D& force, const Vector2D& normal, double coef);
    static double wrapAngle(double a);
    static double shortestAngle(double start, double end);
    static double substractAngle(double a1, double a2);
    static double lerpAngle(double start, double end, double t);

    double Length() const;
    void Normalize();
    double dot(const Vector2D& v) const { return x * v.x + y * v.y; }
    double cross(const Vector2D& v) const { return x * v.y - y * v.x; }
    double scalar(const Vector2D& v) const { return cross(v); }
    void add(const Vector2D& v) {
        x += v.x;
        y += v.y;
    }
    void sub(const Vector2D& v) {
        x -= v.x;
        y -= v.y;
    }
    void mult(const Vector2D& v) {
        x *= v.x;
        y *= v.y;
    }
    void scalarMult(double s) {
        x *= s;
        y *= s;
    }
    void scalarDiv(double s);
    void div(const Vector2D& v);
    Projection projectWithMag(const Vector2D& v) const;
    Vector2D project(const Vector2D& v) const;
    void rotateVector(double angle);
    void rotatePrecalc(double c, double s);
    double distance(const Vector2D& v) const;
    double distanceToPoint(double px, double py) const;
    bool xrange(double lo, double hi) const { return lo <= x && x <= hi; }
    bool yrange(double lo, double hi) const { return lo <= y && y <= hi; }
    std::string toString() const;

    // Sets both components at once (moving the owner of this vector).
    void set(double nx, double ny) {
        x = nx;
        y = ny;
    }
    bool isNone() const { return x != x; }
};

struct Projection {
    Vector2D vector;
    double mag;
};

}  // namespace math
