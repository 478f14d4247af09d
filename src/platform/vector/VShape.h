/*
 * Describes vector drawings as plain data and declares the node that shows them. A path is an
 * ordered list of commands, an item joins one path with an optional fill and an optional stroke,
 * and the shape holds its items in a vector. Items arrive whole through addItem() or from the pen
 * calls, which share one current fill, one current stroke and one open flag.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/vector/VNode.h"

namespace platform {

struct PathCommand {
    enum class Op { Move, Line, Cubic, Close };
    Op op = Op::Move;
    Point p[3];  // Move/Line: p[0]; Cubic: two controls then the end point
};

struct Path {
    std::vector<PathCommand> commands;
    void moveTo(double x, double y) { commands.push_back({PathCommand::Op::Move, {{x, y}, {}, {}}}); }
    void lineTo(double x, double y) { commands.push_back({PathCommand::Op::Line, {{x, y}, {}, {}}}); }
    void cubicTo(double x1, double y1, double x2, double y2, double x, double y) {
        commands.push_back({PathCommand::Op::Cubic, {{x1, y1}, {x2, y2}, {x, y}}});
    }
    // Close carries no coordinates: its points are only value-initialised, so a reader of the path
    // has to test op before it uses p.
    void close() { commands.push_back({PathCommand::Op::Close, {}}); }
    bool empty() const { return commands.empty(); }
    void addRect(double x, double y, double w, double h);
    void addRoundRect(double x, double y, double w, double h, double rx, double ry);
    void addEllipse(double cx, double cy, double rx, double ry);
};

struct GradientStop {
    double offset = 0;
    uint32_t color = 0xff000000;  // straight 0xAARRGGBB
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    enum class Spread { Pad, Reflect, Repeat };
    Kind kind = Kind::Solid;
    uint32_t color = 0xff000000;  // straight 0xAARRGGBB (solid)
    std::vector<GradientStop> stops;
    Matrix gradientMatrix;                                   // gradient space -> shape space
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;                   // linear
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;  // radial
    Spread spread = Spread::Pad;

    static Paint solid(uint32_t rgb, double alpha = 1);
};

struct Stroke {
    Paint paint;
    double width = 1;
    enum class Join { Miter, Round, Bevel } join = Join::Miter;
    enum class Cap { Butt, Round, Square } cap = Cap::Butt;
    // A miter is cut to a bevel once its length exceeds this many line widths; 4 does so for
    // corners sharper than about 29 degrees. SVG's default is 4 too, while cairo's is 10.
    double miterLimit = 4;
};

struct ShapeItem {
    Path path;
    bool evenOdd = false;
    // Both optionals start empty, so a new item has neither fill nor stroke until one is set.
    std::optional<Paint> fill;
    std::optional<Stroke> stroke;
};

// Filled and stroked paths. Code draws with the small pen below (filled rectangles and lines for
// the native widgets); the art loader adds whole items.
class VShape : public VNode {
  public:
    VShape() : VNode(VKind::Shape) {}

    void addItem(ShapeItem item);
    // This is the live vector, not a copy: references to single items do not survive its
    // reallocation.
    const std::vector<ShapeItem>& items() const { return _items; }

    void clear();
    void beginFill(uint32_t rgb, double alpha = 1);
    void endFill();
    // thickness <= 0 ends lines.
    void lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    Rect contentBoundsIn(const Matrix& m) const override;
    VNode* hitTest(Point local) override;
    void renderContent(VRenderState& rs, const Matrix& toDevice) const override;
    void addContentTo(Fingerprint& f) const override;

  private:
    ShapeItem& penItem();
    std::vector<ShapeItem> _items;
    std::optional<Paint> _penFill;
    std::optional<Stroke> _penStroke;
    bool _penOpen = false;
};

}  // namespace platform
