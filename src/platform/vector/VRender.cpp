/*
 * Draws a node through cairo and digests the same inputs. renderNode combines the matrices and
 * lets a node without filters or tint draw straight onto the target. Any other node is drawn on a
 * scratch bitmap, which applyFilter and then applyColorTransform change in place before it is
 * painted back. addNode must feed whatever renderNode reads, which is why both take the colour
 * from ownTransform. filterMargin and applyFilter likewise share boxRadius and shadowDistance, so
 * the scratch margin matches the filters' reach.
 */
#include "platform/vector/VRender.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <pango/pango.h>

namespace platform::vrender {

namespace {

// Box radius of one blur pass for a filter's blur amount (pixels). The amount comes from the art:
// past the bound a radius would only widen the pass and its margin without changing the look.
constexpr double MAX_BOX_RADIUS_PX = 128;
// Halves round away from zero: a blur of 5 gives 2.5 and so radius 3, while a blur of 0.8 gives 0
// and the blur passes return at once.
int boxRadius(double blur) {
    double r = blur > 0 ? std::min(blur / 2, MAX_BOX_RADIUS_PX) : 0;  // NaN too
    return static_cast<int>(std::lround(r));
}

// A drop shadow's offset (pixels), bounded like the blur.
constexpr double MAX_SHADOW_DISTANCE_PX = 1024;
// A negative distance is kept and throws the shadow the opposite way. NaN and infinity become 0,
// so the rounding to int in applyFilter gets a finite number.
double shadowDistance(const Filter& f) {
    return std::isfinite(f.distance) ? std::clamp(f.distance, -MAX_SHADOW_DISTANCE_PX, MAX_SHADOW_DISTANCE_PX)
                                     : 0;
}

// Box blur with a running sum, so the cost per pixel does not grow with the radius. Samples
// outside the row count as 0 but still divide, which fades the edges. With alpha values up to 255
// and at most 257 samples, the sum stays within 65535.
void blurRows(std::vector<uint32_t>& a, int w, int h, int r) {
    if (r <= 0) return;
    std::vector<uint32_t> out(a.size());
    const uint32_t n = static_cast<uint32_t>(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = &a[static_cast<size_t>(y) * w];
        uint32_t sum = 0;
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < w) ? row[i] : 0;
        for (int x = 0; x < w; ++x) {
            // Adding half the divisor rounds to nearest: with r = 1, a lone 255 gives (255 + 1) /
            // 3 = 85.
            out[static_cast<size_t>(y) * w + x] = (sum + n / 2) / n;
            // Slides the window to x + 1. Only samples that were added before are subtracted, so
            // the unsigned sum cannot wrap.
            int add = x + r + 1, sub = x - r;
            if (add < w) sum += row[add];
            if (sub >= 0) sum -= row[sub];
        }
    }
    // Results go to a second buffer because the window still needs the unblurred values behind x.
    a.swap(out);
}

// The same running sum as blurRows, stepping by w to walk down a column.
void blurColumns(std::vector<uint32_t>& a, int w, int h, int r) {
    if (r <= 0) return;
    std::vector<uint32_t> out(a.size());
    const uint32_t n = static_cast<uint32_t>(2 * r + 1);
    for (int x = 0; x < w; ++x) {
        uint32_t sum = 0;
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < h) ? a[static_cast<size_t>(i) * w + x] : 0;
        for (int y = 0; y < h; ++y) {
            out[static_cast<size_t>(y) * w + x] = (sum + n / 2) / n;
            int add = y + r + 1, sub = y - r;
            if (add < h) sum += a[static_cast<size_t>(add) * w + x];
            if (sub >= 0) sum -= a[static_cast<size_t>(sub) * w + x];
        }
    }
    a.swap(out);
}

cairo_extend_t extendOf(Paint::Spread s) {
    switch (s) {
        case Paint::Spread::Reflect:
            return CAIRO_EXTEND_REFLECT;
        case Paint::Spread::Repeat:
            return CAIRO_EXTEND_REPEAT;
        default:
            return CAIRO_EXTEND_PAD;
    }
}

// Cairo wants straight colour with channels from 0 to 1: 0x80FF0000 becomes red 1.0 at alpha
// 128/255, about 0.5.
void addStop(cairo_pattern_t* p, const GradientStop& s) {
    uint32_t c = s.color;
    cairo_pattern_add_color_stop_rgba(p, s.offset, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                                      (c & 0xff) / 255.0, ((c >> 24) & 0xff) / 255.0);
}

// A non-invertible matrix puts a cairo context or pattern into an error state, after which it
// draws nothing more, so callers test here first. A zero scale on either axis fails, as does a NaN
// determinant.
bool invertible(const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::fabs(det) > 1e-12;
}

}  // namespace

// Rows are taken as tightly packed, four bytes per pixel. The caller destroys the surface, which
// leaves the pixels alone.
cairo_surface_t* surfaceFor(BitmapData& bitmap) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels()),
                                               CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                               bitmap.width() * 4);
}

// Replaces the current matrix instead of multiplying into it. A path already in the context stays
// where it is, since cairo stores its points in device space.
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// Adds to whatever path the context holds, so callers clear the old one first. Points pass through
// the matrix that is set at this moment.
void appendPath(cairo_t* cr, const Path& path) {
    for (const auto& c : path.commands) {
        switch (c.op) {
            case PathCommand::Op::Move:
                cairo_move_to(cr, c.p[0].x, c.p[0].y);
                break;
            case PathCommand::Op::Line:
                cairo_line_to(cr, c.p[0].x, c.p[0].y);
                break;
            case PathCommand::Op::Cubic:
                cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
                break;
            case PathCommand::Op::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void setSource(cairo_t* cr, const Paint& paint) {
    // A gradient without stops paints fully transparent.
    if (paint.kind == Paint::Kind::Solid || paint.stops.empty()) {
        uint32_t c = paint.kind == Paint::Kind::Solid ? paint.color : 0;
        cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0,
                              ((c >> 24) & 0xff) / 255.0);
        return;
    }
    cairo_pattern_t* p =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.x1, paint.y1, paint.x2, paint.y2)
            : cairo_pattern_create_radial(paint.fx, paint.fy, 0, paint.cx, paint.cy, paint.r);
    for (const auto& s : paint.stops) addStop(p, s);
    cairo_pattern_set_extend(p, extendOf(paint.spread));
    // Cairo's pattern matrix maps from user space to the pattern, the reverse of gradientMatrix,
    // hence the inverse. A degenerate matrix is ignored and the pattern keeps the identity.
    if (invertible(paint.gradientMatrix)) {
        Matrix inv = paint.gradientMatrix.inverted();
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
        cairo_pattern_set_matrix(p, &cm);
    }
    cairo_set_source(cr, p);
    // The context holds its own reference, so this drops only the local one.
    cairo_pattern_destroy(p);
}

// Each filter works on the result of the one before, so their reaches add up instead of the
// largest one winning.
int filterMargin(const std::vector<Filter>& filters) {
    int m = 0;
    for (const auto& f : filters) {
        int q = std::max(1, f.quality);
        int r = std::max(boxRadius(f.blurX), boxRadius(f.blurY)) * q;
        int d = f.kind == Filter::Kind::DropShadow ? static_cast<int>(std::ceil(std::fabs(shadowDistance(f))))
                                                   : 0;
        // A drop shadow with blur 10, quality 2 and distance 4 needs 5 * 2 + 4 + 1 = 15 pixels.
        m += r + d + 1;
    }
    return m;
}

// Blurs a copy of the picture's alpha, shifts and colours it, and lays it under the existing
// pixels. Kinds other than DropShadow keep a zero offset.
void applyFilter(uint32_t* px, int w, int h, const Filter& f) {
    if (w <= 0 || h <= 0) return;
    std::vector<uint32_t> a(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < a.size(); ++i) a[i] = px[i] >> 24;
    int q = std::max(1, f.quality);
    int rx = boxRadius(f.blurX), ry = boxRadius(f.blurY);
    for (int i = 0; i < q; ++i) {
        blurRows(a, w, h, rx);
        blurColumns(a, w, h, ry);
    }
    int dx = 0, dy = 0;
    if (f.kind == Filter::Kind::DropShadow) {
        double ang = std::isfinite(f.angle) ? f.angle * M_PI / 180.0 : 0;
        // With y down, positive angles turn clockwise: distance 4 at 45 degrees gives 2.83 on both
        // axes, rounded to 3.
        dx = static_cast<int>(std::lround(std::cos(ang) * shadowDistance(f)));
        dy = static_cast<int>(std::lround(std::sin(ang) * shadowDistance(f)));
    }
    const uint32_t cr = (f.color >> 16) & 0xff, cg = (f.color >> 8) & 0xff, cb = f.color & 0xff;
    const double k = std::clamp(f.alpha, 0.0, 1.0) * std::max(0.0, f.strength);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - dx, sy = y - dy;
            // Reading from the pixel at minus the offset moves the shadow by plus the offset.
            // Sources outside the buffer are empty.
            uint32_t sa = (sx >= 0 && sx < w && sy >= 0 && sy < h) ? a[static_cast<size_t>(sy) * w + sx] : 0;
            // Strength may push the alpha past full, so it is capped: 200 with k = 2 gives 255.
            uint32_t shA = static_cast<uint32_t>(std::min(255.0, std::floor(sa * k + 0.5)));
            if (shA == 0) continue;
            uint32_t& d = px[static_cast<size_t>(y) * w + x];
            // The shadow shows only through what the pixel leaves uncovered, so an opaque pixel
            // stays as it is.
            uint32_t inv = 255 - (d >> 24);
            auto mix = [&](uint32_t src, uint32_t shadowChannel) {
                uint32_t sh = (shadowChannel * shA + 127) / 255;  // premultiplied shadow
                return std::min<uint32_t>(255, src + (sh * inv + 127) / 255);
            };
            uint32_t na = mix(d >> 24, 255), nr = mix((d >> 16) & 0xff, cr), ng = mix((d >> 8) & 0xff, cg),
                     nb = mix(d & 0xff, cb);
            d = (na << 24) | (nr << 16) | (ng << 8) | nb;
        }
}

// The transform works on straight colour, so each pixel is unpremultiplied before it and
// premultiplied again after.
void applyColorTransform(uint32_t* px, int w, int h, const ColorTransform& ct) {
    size_t n = static_cast<size_t>(w) * h;
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = px[i];
        // An empty pixel is skipped unless a positive alpha offset could make it visible.
        if (p == 0 && ct.alphaOffset <= 0) continue;
        px[i] = BitmapData::premultiply(ct.applyStraight(BitmapData::unpremultiply(p)));
    }
}

void addMatrix(Fingerprint& f, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) f.add(v);
}

// The stop count goes in ahead of the stops, so lists of different lengths stay distinct. Fields
// the paint's kind does not use are fed too, which can only make digests differ for equal
// pictures.
void addPaint(Fingerprint& f, const Paint& p) {
    f.add(p.kind);
    f.add(p.color);
    f.add(p.stops.size());
    for (const auto& s : p.stops) f.add(s.offset), f.add(s.color);
    addMatrix(f, p.gradientMatrix);
    for (double v : {p.x1, p.y1, p.x2, p.y2, p.cx, p.cy, p.r, p.fx, p.fy}) f.add(v);
    f.add(p.spread);
}

// The colour a node is drawn with: a root takes the one it is given, any other its own and its alpha.
static ColorTransform ownTransform(const VNode& node, bool asRoot, const ColorTransform* rootTransform) {
    if (asRoot) return rootTransform ? *rootTransform : ColorTransform{};
    ColorTransform own = node.colorTransform();
    // The node's alpha scales the multiplier and leaves alphaOffset alone: alpha 0.5 on a
    // multiplier of 0.8 gives 0.4.
    own.alphaMultiplier *= node.alpha();
    return own;
}

void addNode(Fingerprint& f, const VNode& node, bool asRoot, const Matrix* rootMatrix,
             const ColorTransform* rootTransform) {
    f.add(asRoot);
    if (!asRoot) {
        f.add(node.visible());
        // A hidden node draws nothing, so changes inside it leave the digest alone.
        if (!node.visible()) return;
    }
    addMatrix(f, asRoot ? (rootMatrix ? *rootMatrix : Matrix{}) : node.matrix());
    const ColorTransform own = ownTransform(node, asRoot, rootTransform);
    for (double v : {own.redMultiplier, own.greenMultiplier, own.blueMultiplier, own.alphaMultiplier,
                     own.redOffset, own.greenOffset, own.blueOffset, own.alphaOffset})
        f.add(v);
    f.add(node.filters().size());
    for (const Filter& x : node.filters()) {
        f.add(x.kind), f.add(x.color), f.add(x.alpha), f.add(x.blurX), f.add(x.blurY);
        f.add(x.strength), f.add(x.distance), f.add(x.angle), f.add(x.quality);
    }
    f.add(node.kind());
    node.addContentTo(f);
}

// Built on the first call from the versions of the libraries loaded at run time.
const std::string& rasterVersion() {
    static const std::string v =
        std::string("cairo ") + cairo_version_string() + " pango " + pango_version_string();
    return v;
}

void renderNode(const VNode& node, VRenderState& rs, const Matrix& parentToDevice, bool asRoot,
                const ColorTransform* rootTransform) {
    if (!asRoot && !node.visible()) return;
    // The node's own matrix applies first, then the parent's.
    Matrix m = asRoot ? parentToDevice : parentToDevice * node.matrix();
    if (!invertible(m)) return;
    const ColorTransform own = ownTransform(node, asRoot, rootTransform);
    // Filters run before the tint, so a tint that removes all alpha removes their shadows as well.
    if (own.alphaMultiplier <= 0 && own.alphaOffset <= 0) return;
    const auto& filters = node.filters();
    if (filters.empty() && own.isIdentity()) {
        node.renderContent(rs, m);
        return;
    }
    // Isolated drawing: the content alone on a scratch surface big enough for the filters to see
    // every pixel they need inside the clip, then filters and tint, then onto the target.
    int margin = filterMargin(filters);
    Rect content = node.contentBoundsIn(m).inflated(2);
    if (content.isEmpty()) return;
    Rect clip{static_cast<double>(rs.clipX), static_cast<double>(rs.clipY), static_cast<double>(rs.clipW),
              static_cast<double>(rs.clipH)};
    // Pixels in the clip can depend on content up to a margin outside it, and filters reach a
    // margin beyond the content. With clip 0 to 100, content 90 to 150 and margin 10, the overlap
    // of -10 to 110 and 80 to 160 is 80 to 110.
    Rect need = clip.inflated(margin).intersected(content.inflated(margin));
    if (need.isEmpty()) return;
    // Whole-pixel edges let the scratch surface be painted back without resampling.
    int nx = static_cast<int>(std::floor(need.x)), ny = static_cast<int>(std::floor(need.y));
    int nw = static_cast<int>(std::ceil(need.right())) - nx,
        nh = static_cast<int>(std::ceil(need.bottom())) - ny;
    if (nw <= 0 || nh <= 0) return;
    BitmapData scratch(nw, nh);
    cairo_surface_t* s = surfaceFor(scratch);
    cairo_t* cr = cairo_create(s);
    VRenderState sub;
    sub.cr = cr;
    sub.clipX = 0, sub.clipY = 0, sub.clipW = nw, sub.clipH = nh;
    sub.smoothing = rs.smoothing;
    // The shift applies after m and moves device pixel (nx, ny) to the scratch origin.
    node.renderContent(sub, Matrix::translation(-nx, -ny) * m);
    cairo_destroy(cr);
    // Pending cairo drawing must reach the memory before the filters touch the pixels directly.
    cairo_surface_flush(s);
    for (const auto& f : filters) applyFilter(scratch.pixels(), nw, nh, f);
    if (!own.isIdentity()) applyColorTransform(scratch.pixels(), nw, nh, own);
    // Tells cairo the pixels changed behind its back, so it drops anything cached about them.
    cairo_surface_mark_dirty(s);
    cairo_save(rs.cr);
    // nx and ny are device pixels. The clip set on the target still applies, as it does not move
    // with the matrix.
    cairo_identity_matrix(rs.cr);
    cairo_set_source_surface(rs.cr, s, nx, ny);
    cairo_paint(rs.cr);
    cairo_restore(rs.cr);
    // The restore has dropped the target's reference to this surface, so it goes while the scratch
    // pixels still exist.
    cairo_surface_destroy(s);
}

}  // namespace platform::vrender
