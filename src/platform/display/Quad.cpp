/*
 * Keeps four corners in local space and draws them over the plain white texture, so the vertex
 * colours supply the colour. Bounds are worked out afresh from the corners on each call.
 */
#include "platform/display/Quad.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace platform {

Quad::Quad(double width, double height, uint32_t color) {
    resizeQuad(width, height);
    // The mask keeps only the RGB bits; opacity lives in the separate alphas.
    std::fill(std::begin(_colors), std::end(_colors), color & 0xffffff);
}

void Quad::setColor(uint32_t rgb) {
    std::fill(std::begin(_colors), std::end(_colors), rgb & 0xffffff);
}

void Quad::setVertexPosition(int i, double x, double y) {
    // The index wraps to 0..3, so 5 addresses corner 1.
    _positions[i & 3] = {x, y};
    _vertexDataChanged = true;
}

void Quad::resizeQuad(double w, double h) {
    _positions[0] = {0, 0};
    _positions[1] = {w, 0};
    _positions[2] = {0, h};
    _positions[3] = {w, h};
    _vertexDataChanged = true;
}

Rectangle Quad::getBounds(const DisplayObject* target) const {
    Matrix m = getTransformationMatrix(target);
    Point p = m.transform(_positions[0]);
    double l = p.x, t = p.y, r = p.x, b = p.y;
    // All four corners count, as rotation can make any of them the extreme: 10 by 4 turned by 90
    // degrees spans x -4 to 0 and y 0 to 10.
    for (int i = 1; i < 4; ++i) {
        Point q = m.transform(_positions[i]);
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        r = std::max(r, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

void Quad::render(Painter& painter, double parentAlpha) {
    static const Point uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    double a = parentAlpha * alpha();
    double alphas[4];
    for (int i = 0; i < 4; ++i) alphas[i] = _alphas[i] * a;
    painter.drawQuad(Texture::white(), _positions, uvs, _colors, alphas, TextureSmoothing::None);
}

}  // namespace platform
