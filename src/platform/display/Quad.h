#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

// A coloured rectangle of four vertices (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right),
// each with its own colour and alpha.
class Quad : public DisplayObject {
  public:
    Quad(double width, double height, uint32_t color = 0xffffff);

    uint32_t color() const { return _colors[0]; }
    virtual void setColor(uint32_t rgb);
    uint32_t vertexColor(int i) const { return _colors[i & 3]; }
    void setVertexColor(int i, uint32_t rgb) { _colors[i & 3] = rgb; }
    double vertexAlpha(int i) const { return _alphas[i & 3]; }
    void setVertexAlpha(int i, double a) { _alphas[i & 3] = a; }

    const Point& vertexPosition(int i) const { return _positions[i & 3]; }
    void setVertexPosition(int i, double x, double y);
    // Corners at (0, 0), (w, 0), (0, h), (w, h).
    void resizeQuad(double w, double h);

    // Set whenever positions or texture coordinates change; whoever caches vertex data clears it.
    bool vertexDataChanged() const { return _vertexDataChanged; }
    void markVertexDataChanged() { _vertexDataChanged = true; }
    void clearVertexDataChanged() { _vertexDataChanged = false; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, double parentAlpha) override;

  protected:
    Point _positions[4];
    uint32_t _colors[4];
    double _alphas[4] = {1, 1, 1, 1};
    bool _vertexDataChanged = true;
};

}  // namespace platform
