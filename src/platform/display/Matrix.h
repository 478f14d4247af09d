#pragma once
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }

    Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transform(const Point& p) const { return transform(p.x, p.y); }

    // This transform followed by `next`.
    Matrix then(const Matrix& n) const {
        return {a * n.a + b * n.c,           a * n.b + b * n.d,           c * n.a + d * n.c,
                c * n.b + d * n.d,           tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
    }

    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The bounding box of a transformed rectangle.
    Rectangle transformBounds(const Rectangle& r) const;

    bool operator==(const Matrix& o) const = default;
};

inline Rectangle Matrix::transformBounds(const Rectangle& r) const {
    Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                  transform(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform
