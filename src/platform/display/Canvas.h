#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A plain drawing surface for developer aids: filled rectangles and circles and straight lines,
// kept as triangles and drawn in order. Not meant for game art.
class Canvas : public DisplayObject {
  public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    // Lines of this thickness (0: none) in this colour, from moveTo/lineTo.
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawCircle(double x, double y, double radius);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, double parentAlpha) override;

  private:
    struct Shape {
        std::vector<Point> triangles;
        uint32_t color;
        double alpha;
    };
    void add(std::vector<Point> triangles, uint32_t color, double alpha);
    std::vector<Shape> _shapes;
    bool _filling = false;
    uint32_t _fillColor = 0;
    double _fillAlpha = 1;
    double _lineThickness = 0;
    uint32_t _lineColor = 0;
    double _lineAlpha = 1;
    Point _pen;
};

}  // namespace platform
