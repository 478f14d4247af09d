/*
 * Builds shapes as a list of items, each a path with an optional fill and stroke, and measures,
 * hit-tests, draws and digests them. Style calls such as beginFill end the open pen item, and the
 * next drawing call has penItem start one with the styles then set. Measuring and hit tests share
 * one cairo context, so its path must be cleared between items. renderContent paints items in list
 * order, fill below stroke, and sizes gradient plates with contentBoundsIn. What it reads of an
 * item must also be fed in addContentTo.
 */
#include "platform/vector/VShape.h"

#include <cmath>

#include "platform/vector/VRender.h"

namespace platform {

namespace {
// Distance of a control point from the end of a quarter arc, as a share of the radius: radius 10
// puts it about 5.52 away. One cubic then follows the quarter closely.
constexpr double KAPPA = 0.5522847498307936;

// Created on first use and kept for the whole run. Each call wipes the path and matrix, so finish
// with one path before asking again. Other settings, such as the fill rule, carry over. One pixel
// is enough because cairo's path queries ignore the surface size.
cairo_t* measuringContext() {
    static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(s);
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    return cr;
}

void applyStroke(cairo_t* cr, const Stroke& s) {
    cairo_set_line_width(cr, s.width);
    cairo_set_line_join(cr, s.join == Stroke::Join::Round   ? CAIRO_LINE_JOIN_ROUND
                            : s.join == Stroke::Join::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                            : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, s.cap == Stroke::Cap::Round    ? CAIRO_LINE_CAP_ROUND
                           : s.cap == Stroke::Cap::Square ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_BUTT);
    cairo_set_miter_limit(cr, s.miterLimit);
}
}  // namespace

// Runs clockwise on screen for positive sizes. Direction matters under the winding rule, where
// overlapping outlines that run opposite ways cancel out.
void Path::addRect(double x, double y, double w, double h) {
    moveTo(x, y), lineTo(x + w, y), lineTo(x + w, y + h), lineTo(x, y + h), close();
}

void Path::addRoundRect(double x, double y, double w, double h, double rx, double ry) {
    // Each radius is cut to half its own side so that corners cannot overlap: a 100 by 20 box with
    // radii of 15 gets rx 15 and ry 10.
    rx = std::min(rx, w / 2), ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0) return addRect(x, y, w, h);
    double kx = rx * KAPPA, ky = ry * KAPPA;
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    cubicTo(x + w - rx + kx, y, x + w, y + ry - ky, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicTo(x + w, y + h - ry + ky, x + w - rx + kx, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicTo(x + rx - kx, y + h, x, y + h - ry + ky, x, y + h - ry);
    lineTo(x, y + ry);
    cubicTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    close();
}

// Four quarter arcs, starting at the rightmost point and going clockwise on screen.
void Path::addEllipse(double cx, double cy, double rx, double ry) {
    double kx = rx * KAPPA, ky = ry * KAPPA;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    close();
}

Paint Paint::solid(uint32_t rgb, double alpha) {
    Paint p;
    // An alpha of 0.5 gives 127.5, which rounds to 128. The mask below keeps high bits in rgb from
    // mixing with it.
    uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    p.color = (a << 24) | (rgb & 0xffffff);
    return p;
}

// Ends the pen item, because penItem returns the last item and later pen calls would otherwise
// draw into this one.
void VShape::addItem(ShapeItem item) {
    _items.push_back(std::move(item));
    _penOpen = false;
    changed();
}

void VShape::clear() {
    _items.clear();
    _penFill.reset();
    _penStroke.reset();
    _penOpen = false;
    changed();
}

// The reference is good only until another item is added, since the vector may move its items.
// Styles are copied in, so a later beginFill does not recolour what is already drawn.
ShapeItem& VShape::penItem() {
    if (!_penOpen) {
        ShapeItem it;
        it.fill = _penFill;
        it.stroke = _penStroke;
        _items.push_back(std::move(it));
        _penOpen = true;
    }
    // Runs for an open item too, as the caller is about to extend its path.
    changed();
    return _items.back();
}

// Nothing visible changes yet, so changed() is left to the next drawing call.
void VShape::beginFill(uint32_t rgb, double alpha) {
    _penFill = Paint::solid(rgb, alpha);
    _penOpen = false;
}

void VShape::endFill() {
    _penFill.reset();
    _penOpen = false;
}

void VShape::lineStyle(double thickness, uint32_t rgb, double alpha) {
    // A thickness of zero or less turns the stroke off for the items that follow.
    if (thickness <= 0) {
        _penStroke.reset();
    } else {
        Stroke s;
        s.paint = Paint::solid(rgb, alpha);
        s.width = thickness;
        s.join = Stroke::Join::Round;
        s.cap = Stroke::Cap::Round;
        _penStroke = s;
    }
    _penOpen = false;
}

void VShape::moveTo(double x, double y) {
    penItem().path.moveTo(x, y);
}
void VShape::lineTo(double x, double y) {
    penItem().path.lineTo(x, y);
}
void VShape::drawRect(double x, double y, double w, double h) {
    penItem().path.addRect(x, y, w, h);
}
void VShape::drawRoundRect(double x, double y, double w, double h, double r) {
    penItem().path.addRoundRect(x, y, w, h, r, r);
}
void VShape::drawCircle(double x, double y, double r) {
    penItem().path.addEllipse(x, y, r, r);
}
void VShape::drawEllipse(double x, double y, double w, double h) {
    // x and y are the corner of the box, unlike drawCircle's centre: (10, 20, 40, 20) gives centre
    // (30, 30) with radii 20 and 10.
    penItem().path.addEllipse(x + w / 2, y + h / 2, w / 2, h / 2);
}

// Points are transformed before measuring, so a rotated shape gets a tight box and not the box of
// a rotated box.
Rect VShape::contentBoundsIn(const Matrix& m) const {
    Rect r;
    // One factor stands for both axes: scales of 2 and 8 give 4, so a stroke 3 wide adds 6 on each
    // side.
    double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    for (const auto& it : _items) {
        if (it.path.empty() || (!it.fill && !it.stroke)) continue;
        cairo_t* cr = measuringContext();
        Path t;
        for (const auto& c : it.path.commands) {
            PathCommand tc = c;
            for (auto& p : tc.p) p = m.apply(p);
            t.commands.push_back(tc);
        }
        vrender::appendPath(cr, t);
        double x1, y1, x2, y2;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        cairo_new_path(cr);
        Rect b{x1, y1, x2 - x1, y2 - y1};
        if (it.stroke) b = b.inflated(it.stroke->width * scale / 2);
        // A straight vertical or horizontal line without a stroke has no area, and the tiny size
        // keeps its box from being degenerate.
        if (b.width <= 0 && b.height > 0) b.width = 1e-9;
        if (b.height <= 0 && b.width > 0) b.height = 1e-9;
        r = r.united(b);
    }
    return r;
}

// Path and point are both in the shape's own space, so no matrix is needed. Colour is not looked
// at: a fully transparent fill still catches the mouse.
VNode* VShape::hitTest(Point local) {
    if (!visible() || !mouseEnabled()) return nullptr;
    cairo_t* cr = measuringContext();
    for (const auto& it : _items) {
        vrender::appendPath(cr, it.path);
        bool in = false;
        if (it.fill) {
            cairo_set_fill_rule(cr, it.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            in = cairo_in_fill(cr, local.x, local.y);
        }
        if (!in && it.stroke) {
            applyStroke(cr, *it.stroke);
            in = cairo_in_stroke(cr, local.x, local.y);
        }
        // appendPath adds to the current path, so without this the next item would be tested
        // together with this one.
        cairo_new_path(cr);
        if (in) return this;
    }
    return nullptr;
}

namespace {
// Gradients are rendered on their own over the item's whole pixel box and then used as a plain
// source: the rasteriser's gradient stepping depends on the clip, and bands must match.
cairo_surface_t* gradientPlate(const Paint& paint, const Matrix& toDevice, const Rect& box) {
    int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // Moves the box's corner to the plate's origin. The gradient covers the whole plate, and the
    // later fill or stroke cuts out the shape.
    vrender::setMatrix(cr, Matrix::translation(-box.x, -box.y) * toDevice);
    vrender::setSource(cr, paint);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

// Leaves the matrix at toDevice for a plain source but at the identity for a plate, so callers set
// it again when they need it. When `plate` is filled in, the caller destroys it after drawing.
void setPaint(cairo_t* cr, const Paint& paint, const Matrix& toDevice, const Rect& pixelBox,
              cairo_surface_t** plate) {
    if (paint.kind == Paint::Kind::Solid || paint.stops.empty() || pixelBox.isEmpty()) {
        vrender::setMatrix(cr, toDevice);
        vrender::setSource(cr, paint);
        return;
    }
    *plate = gradientPlate(paint, toDevice, pixelBox);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, *plate, pixelBox.x, pixelBox.y);
    // Plate and target pixels line up exactly, so nearest sampling copies them unblended.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
}

Rect pixelBoxOf(const ShapeItem& it, const Matrix& toDevice) {
    VShape probe;
    probe.addItem(it);
    Rect b = probe.contentBoundsIn(toDevice).inflated(1);
    double l = std::floor(b.x), t = std::floor(b.y);
    return {l, t, std::ceil(b.right()) - l, std::ceil(b.bottom()) - t};
}
}  // namespace

void VShape::renderContent(VRenderState& rs, const Matrix& toDevice) const {
    cairo_t* cr = rs.cr;
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    for (const auto& it : _items) {
        if (it.path.empty()) continue;
        bool gradient = (it.fill && it.fill->kind != Paint::Kind::Solid) ||
                        (it.stroke && it.stroke->paint.kind != Paint::Kind::Solid);
        Rect box = gradient ? pixelBoxOf(it, toDevice) : Rect{};
        cairo_new_path(cr);
        // Must come before appendPath, which fixes the points in device space.
        vrender::setMatrix(cr, toDevice);
        vrender::appendPath(cr, it.path);
        if (it.fill) {
            cairo_surface_t* plate = nullptr;
            cairo_set_fill_rule(cr, it.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            setPaint(cr, *it.fill, toDevice, box, &plate);
            // Keeps the path for the stroke that may follow.
            cairo_fill_preserve(cr);
            if (plate) cairo_surface_destroy(plate);
        }
        if (it.stroke) {
            cairo_surface_t* plate = nullptr;
            // A gradient fill leaves the identity matrix behind.
            vrender::setMatrix(cr, toDevice);
            applyStroke(cr, *it.stroke);
            setPaint(cr, it.stroke->paint, toDevice, box, &plate);
            // Stroke width is read in the user space current at the stroke.
            vrender::setMatrix(cr, toDevice);
            cairo_stroke_preserve(cr);
            if (plate) cairo_surface_destroy(plate);
        }
        // The path is not part of what cairo_restore brings back, so it is cleared here.
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

}  // namespace platform

namespace platform {

void VShape::addContentTo(Fingerprint& f) const {
    f.add(_items.size());
    for (const auto& it : _items) {
        f.add(it.path.commands.size());
        for (const auto& c : it.path.commands) {
            f.add(c.op);
            // Only the points the command uses: the others may hold anything.
            int used = c.op == PathCommand::Op::Cubic ? 3 : c.op == PathCommand::Op::Close ? 0 : 1;
            for (int i = 0; i < used; ++i) f.add(c.p[i].x), f.add(c.p[i].y);
        }
        f.add(it.evenOdd);
        // The flag keeps an item without a fill distinct from one whose paint values follow, and
        // the stroke gets the same.
        f.add(it.fill.has_value());
        if (it.fill) vrender::addPaint(f, *it.fill);
        f.add(it.stroke.has_value());
        if (it.stroke) {
            vrender::addPaint(f, it.stroke->paint);
            f.add(it.stroke->width), f.add(it.stroke->join), f.add(it.stroke->cap),
                f.add(it.stroke->miterLimit);
        }
    }
}

}  // namespace platform
