/*
 * Turns drawing calls into coloured triangle lists as they are made; render hands the lists to the
 * painter and getBounds measures them. Fill and line styles are state that later calls read, so a
 * new style leaves shapes already stored as they were. Rectangles and circles add nothing unless a
 * fill is open, and lines need a thickness above 0.
 */
#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Painter.h"

namespace platform {

void Canvas::clear() {
    _shapes.clear();
    _filling = false;
    _lineThickness = 0;
    _pen = {};
}

void Canvas::beginFill(uint32_t color, double alpha) {
    _filling = true;
    _fillColor = color & 0xffffff;
    _fillAlpha = alpha;
}

void Canvas::endFill() {
    _filling = false;
}

void Canvas::lineStyle(double thickness, uint32_t color, double alpha) {
    _lineThickness = std::max(0.0, thickness);
    _lineColor = color & 0xffffff;
    _lineAlpha = alpha;
}

void Canvas::moveTo(double x, double y) {
    _pen = {x, y};
}

void Canvas::lineTo(double x, double y) {
    Point to{x, y};
    Point d = to - _pen;
    double len = d.length();
    if (_lineThickness > 0 && len > 0) {
        // (hx, hy) is half the thickness at right angles to the line. From (0, 0) to (10, 0) with
        // thickness 2 it is (0, 1), so the corners lie at y = 1 and y = -1. The len check above
        // keeps this from dividing by zero.
        double hx = -d.y / len * _lineThickness / 2, hy = d.x / len * _lineThickness / 2;
        Point a{_pen.x + hx, _pen.y + hy}, b{_pen.x - hx, _pen.y - hy}, c{to.x + hx, to.y + hy},
            e{to.x - hx, to.y - hy};
        add({a, b, c, b, e, c}, _lineColor, _lineAlpha);
    }
    // The pen moves even when nothing was drawn, so the next line starts here.
    _pen = to;
}

void Canvas::drawRect(double x, double y, double w, double h) {
    if (!_filling) return;
    Point a{x, y}, b{x + w, y}, c{x, y + h}, d{x + w, y + h};
    add({a, b, c, b, d, c}, _fillColor, _fillAlpha);
}

void Canvas::drawCircle(double x, double y, double r) {
    if (!_filling || r <= 0) return;
    // Segments about 4 px long, at least 12.
    int n = std::max(12, static_cast<int>(std::ceil(2 * std::numbers::pi * r / 4)));
    // Radius 20 gives n = 32 (31.4 rounded up); radius 5 gives 8, raised to 12. Each segment is
    // one triangle from the centre.
    std::vector<Point> tri;
    tri.reserve(static_cast<size_t>(n) * 3);
    for (int i = 0; i < n; ++i) {
        double a0 = 2 * std::numbers::pi * i / n, a1 = 2 * std::numbers::pi * (i + 1) / n;
        tri.push_back({x, y});
        tri.push_back({x + r * std::cos(a0), y + r * std::sin(a0)});
        tri.push_back({x + r * std::cos(a1), y + r * std::sin(a1)});
    }
    add(std::move(tri), _fillColor, _fillAlpha);
}

void Canvas::add(std::vector<Point> triangles, uint32_t color, double alpha) {
    _shapes.push_back({std::move(triangles), color, alpha});
}

Rectangle Canvas::getBounds(const DisplayObject* target) const {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    Matrix m = getTransformationMatrix(target);
    for (const Shape& s : _shapes)
        for (const Point& p : s.triangles) {
            Point q = m.transform(p);
            // The first point seeds all four edges; starting from 0 would pull the origin into the
            // bounds.
            if (!any) {
                l = r = q.x;
                t = b = q.y;
                any = true;
            }
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            r = std::max(r, q.x);
            b = std::max(b, q.y);
        }
    if (!any) return DisplayObject::getBounds(target);
    return {l, t, r - l, b - t};
}

void Canvas::render(Painter& painter, double parentAlpha) {
    double a = parentAlpha * alpha();
    for (const Shape& s : _shapes) painter.drawTriangles(s.triangles, s.color, s.alpha * a);
}

}  // namespace platform
