/*
 * A pair of doubles used as a position or an offset, with componentwise arithmetic and
 * straight-line distance; equality is exact, without any tolerance.
 */
#pragma once
#include <cmath>

namespace platform {

struct Point {
    double x = 0, y = 0;

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const = default;
    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

}  // namespace platform
