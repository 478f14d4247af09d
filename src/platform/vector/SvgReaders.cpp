/*
 * Turns SVG attribute text into numbers, colours, matrices and path segments. The lenient number
 * scanner feeds both the rgb() colours and the transform arguments, while path data has its own
 * strict cursor that stops at the first bad token. Quadratic curves and arcs are converted to
 * cubics, so the Path receives only moves, lines, cubics and closes. Bad input is reported by
 * return value or through the problems list: a fallback number, an empty optional, a message or
 * false. The only state shared between calls is the constant colour table.
 */
#include "platform/vector/SvgReaders.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace platform::svg {

namespace {
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    // Blank text has no first non-space character, and substr would throw on npos, so it is
    // answered with an empty string first.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Keys are matched exactly, so lookup is case-sensitive; values are 0xRRGGBB.
const std::map<std::string, uint32_t> NAMED = {
    {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},  {"green", 0x008000},
    {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"grey", 0x808080}, {"gray", 0x808080},
    {"orange", 0xffa500}, {"magenta", 0xff00ff}};

// SVG arc to cubic curves (endpoint parameterisation).
void arcTo(Path& p, double x1, double y1, double rx, double ry, double phiDeg, bool large, bool sweep,
           double x2, double y2) {
    if (rx == 0 || ry == 0) {
        p.lineTo(x2, y2);
        return;
    }
    rx = std::fabs(rx), ry = std::fabs(ry);
    double phi = phiDeg * M_PI / 180, cs = std::cos(phi), sn = std::sin(phi);
    double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    // Half the chord, rotated into the ellipse's own axes; the centre is solved in this frame and
    // rotated back afterwards.
    double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
    double lam = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // lam above 1 means the radii are too short to span the two ends. Both grow by the same
    // factor, keeping the ellipse's shape: a chord of 20 with radii 5 gives lam 4, so the radii
    // become 10.
    if (lam > 1) rx *= std::sqrt(lam), ry *= std::sqrt(lam);
    double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // Rounding can push num just below zero after the radii were enlarged, hence the clamp before
    // the root. den is zero when the ends coincide.
    double co = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses pass through both ends; the flags choose which centre is used.
    if (large == sweep) co = -co;
    double cxp = co * rx * y1p / ry, cyp = -co * ry * x1p / rx;
    double cx = cs * cxp - sn * cyp + (x1 + x2) / 2, cy = sn * cxp + cs * cyp + (y1 + y2) / 2;
    // Signed angle from u to v, from their cross and dot products, within -pi to pi.
    auto ang = [](double ux, double uy, double vx, double vy) {
        double a = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        return a;
    };
    double t1 = ang(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    double dt = ang((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    // Infinite or NaN radii or ends ("1e999", "nan") leave no arc to draw.
    if (!std::isfinite(t1) || !std::isfinite(dt)) {
        p.lineTo(x2, y2);
        return;
    }
    // The angle above is the short way round, so a full turn is added or removed when its sign
    // disagrees with sweep: -90 degrees with sweep set becomes 270.
    if (!sweep && dt > 0) dt -= 2 * M_PI;
    if (sweep && dt < 0) dt += 2 * M_PI;
    // One cubic covers at most a quarter turn. The small subtraction stops rounding noise from
    // adding a piece, so a half turn gives 2, not 3; the minimum of 1 below avoids dividing by
    // zero when dt is 0.
    int segs = static_cast<int>(std::ceil(std::fabs(dt) / (M_PI / 2) - 1e-9));
    segs = std::max(1, segs);
    double d = dt / segs, k = 4.0 / 3.0 * std::tan(d / 4);
    for (int i = 0; i < segs; ++i) {
        double a1 = t1 + i * d, a2 = a1 + d;
        // Maps a unit-circle point, shifted by a tangent offset (ex, ey), onto the ellipse: scale,
        // rotate, then move to the centre.
        auto pt = [&](double a, double ex, double ey) {
            double px = rx * (std::cos(a) + ex), py = ry * (std::sin(a) + ey);
            return Point{cx + cs * px - sn * py, cy + sn * px + cs * py};
        };
        Point c1 = pt(a1, -k * std::sin(a1), k * std::cos(a1));
        Point c2 = pt(a2, k * std::sin(a2), -k * std::cos(a2));
        Point e = pt(a2, 0, 0);
        p.cubicTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
    }
}

}  // namespace

// Separators are optional wherever strtod can tell numbers apart: "10-5" gives 10 and -5.
// Characters that start no number are skipped one at a time, so this never fails and may return an
// empty list.
std::vector<double> numbers(const char* s) {
    std::vector<double> out;
    while (*s) {
        while (*s && (std::isspace(static_cast<unsigned char>(*s)) || *s == ',')) ++s;
        if (!*s) break;
        char* end = nullptr;
        double v = std::strtod(s, &end);
        if (end == s) {
            ++s;
            continue;
        }
        out.push_back(v);
        s = end;
    }
    return out;
}

// Text after the number is ignored except a directly following percent sign: "12px" gives 12 and
// "50%" gives 0.5. Empty or non-numeric text gives the fallback.
double number(const std::string& v, double fallback) {
    if (v.empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (end == v.c_str()) return fallback;
    if (*end == '%') d /= 100.0;
    return d;
}

// An empty result means either no paint or an unreadable colour; callers cannot tell the two
// apart.
std::optional<uint32_t> parseColor(const std::string& raw) {
    std::string v = trim(raw);
    if (v.empty() || v == "none" || v == "transparent") return std::nullopt;
    if (v[0] == '#') {
        std::string h = v.substr(1);
        char* end = nullptr;
        unsigned long c = std::strtoul(h.c_str(), &end, 16);
        if (*end) return std::nullopt;
        // Three-digit form doubles each digit: "#f80" becomes 0xff8800.
        if (h.size() == 3)
            c = ((c & 0xf00) << 12) | ((c & 0xf00) << 8) | ((c & 0xf0) << 8) | ((c & 0xf0) << 4) |
                ((c & 0xf) << 4) | (c & 0xf);
        return static_cast<uint32_t>(c & 0xffffff);
    }
    if (v.rfind("rgb(", 0) == 0) {
        auto n = numbers(v.c_str() + 4);
        if (n.size() < 3) return std::nullopt;
        auto ch = [](double x) { return static_cast<uint32_t>(std::clamp(std::lround(x), 0L, 255L)); };
        return (ch(n[0]) << 16) | (ch(n[1]) << 8) | ch(n[2]);
    }
    auto it = NAMED.find(v);
    if (it != NAMED.end()) return it->second;
    return std::nullopt;
}

// Functions are multiplied left to right, so the rightmost acts on a point first: "translate(10,0)
// scale(2)" takes x = 1 to 12. An unknown name, or a matrix without six numbers, is reported and
// the scan goes on; a missing parenthesis ends it, keeping what was built so far.
Matrix parseTransform(const std::string& s, std::vector<std::string>& problems) {
    Matrix m;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
        if (i >= s.size()) break;
        size_t open = s.find('(', i), close = s.find(')', i);
        if (open == std::string::npos || close == std::string::npos) {
            problems.push_back("bad transform \"" + s + "\"");
            break;
        }
        std::string fn = trim(s.substr(i, open - i));
        auto n = numbers(s.substr(open + 1, close - open - 1).c_str());
        Matrix t;
        // Supplies defaults for omitted arguments: translate(5) leaves y at 0, and scale(2) uses 2
        // on both axes.
        auto arg = [&](size_t k, double d) { return k < n.size() ? n[k] : d; };
        if (fn == "matrix" && n.size() == 6)
            t = {n[0], n[1], n[2], n[3], n[4], n[5]};
        else if (fn == "translate")
            t = Matrix::translation(arg(0, 0), arg(1, 0));
        else if (fn == "scale")
            t = Matrix::scaling(arg(0, 1), arg(1, arg(0, 1)));
        else if (fn == "rotate") {
            t = Matrix::rotationDegrees(arg(0, 0));
            if (n.size() >= 3) t = Matrix::translation(n[1], n[2]) * t * Matrix::translation(-n[1], -n[2]);
        } else if (fn == "skewX")
            t = {1, 0, std::tan(arg(0, 0) * M_PI / 180), 1, 0, 0};
        else if (fn == "skewY")
            t = {1, std::tan(arg(0, 0) * M_PI / 180), 0, 1, 0, 0};
        else
            problems.push_back("unsupported transform \"" + fn + "\"");
        m = m * t;
        i = close + 1;
    }
    return m;
}

// Returns false at the first malformed token, but segments already appended stay in p.
bool parsePathData(const std::string& d, Path& p) {
    const char* s = d.c_str();
    char cmd = 0;
    double cx = 0, cy = 0, sx = 0, sy = 0, lcx = 0, lcy = 0;  // current, subpath start, last control
    char lastCmd = 0;
    auto skip = [&] {
        while (*s && (std::isspace(static_cast<unsigned char>(*s)) || *s == ',')) ++s;
    };
    auto num = [&](double& out) {
        skip();
        char* end = nullptr;
        out = std::strtod(s, &end);
        if (end == s) return false;
        s = end;
        return true;
    };
    // A flag is exactly one character, since it may be packed against what follows: "0110" reads
    // as flags 0 and 1, then the number 10, which strtod would swallow whole.
    auto flag = [&](bool& out) {
        skip();
        if (*s != '0' && *s != '1') return false;
        out = *s == '1';
        ++s;
        return true;
    };
    while (true) {
        skip();
        if (!*s) break;
        // Without a new letter the previous command repeats with the next numbers; data that
        // starts with a number is rejected.
        if (std::isalpha(static_cast<unsigned char>(*s)))
            cmd = *s++;
        else if (!cmd)
            return false;
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        // Fixed once per segment, so every point of a relative curve is measured from the
        // segment's start.
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        switch (std::toupper(cmd)) {
            case 'M': {
                double x, y;
                if (!num(x) || !num(y)) return false;
                cx = ox + x, cy = oy + y, sx = cx, sy = cy;
                p.moveTo(cx, cy);
                // Further pairs after a move are lines, so "M0 0 10 0" draws one. The continue
                // keeps lastCmd from being overwritten with this changed letter.
                cmd = rel ? 'l' : 'L';
                lastCmd = 'M';
                lcx = cx, lcy = cy;
                continue;
            }
            case 'L': {
                double x, y;
                if (!num(x) || !num(y)) return false;
                cx = ox + x, cy = oy + y;
                p.lineTo(cx, cy);
                break;
            }
            case 'H': {
                double x;
                if (!num(x)) return false;
                cx = ox + x;
                p.lineTo(cx, cy);
                break;
            }
            case 'V': {
                double y;
                if (!num(y)) return false;
                cy = oy + y;
                p.lineTo(cx, cy);
                break;
            }
            case 'C': {
                double a[6];
                for (double& v : a)
                    if (!num(v)) return false;
                p.cubicTo(ox + a[0], oy + a[1], ox + a[2], oy + a[3], ox + a[4], oy + a[5]);
                lcx = ox + a[2], lcy = oy + a[3], cx = ox + a[4], cy = oy + a[5];
                lastCmd = 'C';
                continue;
            }
            case 'S': {
                double a[4];
                for (double& v : a)
                    if (!num(v)) return false;
                double c1x = cx, c1y = cy;
                // Mirrors the previous cubic's second control point through the current point:
                // control (8,4) at (10,0) gives (12,-4). After anything but C or S, the current
                // point itself is used.
                if (lastCmd == 'C') c1x = 2 * cx - lcx, c1y = 2 * cy - lcy;
                p.cubicTo(c1x, c1y, ox + a[0], oy + a[1], ox + a[2], oy + a[3]);
                lcx = ox + a[0], lcy = oy + a[1], cx = ox + a[2], cy = oy + a[3];
                lastCmd = 'C';
                continue;
            }
            case 'Q':
            case 'T': {
                double qx, qy, x, y;
                if (std::toupper(cmd) == 'Q') {
                    if (!num(qx) || !num(qy)) return false;
                    qx += ox, qy += oy;
                } else {
                    qx = lastCmd == 'Q' ? 2 * cx - lcx : cx;
                    qy = lastCmd == 'Q' ? 2 * cy - lcy : cy;
                }
                if (!num(x) || !num(y)) return false;
                x += ox, y += oy;
                // Raises the quadratic to an equal cubic, whose controls lie two thirds of the way
                // from each end to the quadratic control.
                p.cubicTo(cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy), x + 2.0 / 3 * (qx - x),
                          y + 2.0 / 3 * (qy - y), x, y);
                // Keeps the quadratic control, not the cubic ones, because a following T mirrors
                // it.
                lcx = qx, lcy = qy, cx = x, cy = y;
                lastCmd = 'Q';
                continue;
            }
            case 'A': {
                double rx, ry, rot, x, y;
                bool large, sweep;
                if (!num(rx) || !num(ry) || !num(rot) || !flag(large) || !flag(sweep) || !num(x) || !num(y))
                    return false;
                arcTo(p, cx, cy, rx, ry, rot, large, sweep, ox + x, oy + y);
                cx = ox + x, cy = oy + y;
                break;
            }
            case 'Z':
                p.close();
                // Closing returns to the subpath's start, so a relative command after it is
                // measured from there.
                cx = sx, cy = sy;
                lastCmd = 'Z';
                // Z takes no numbers: one after it is bad data, not a second close (which never ended).
                cmd = 0;
                continue;
            default:
                return false;
        }
        // Lines and arcs are recorded here, which stops a later S or T from mirroring an outdated
        // control point.
        lastCmd = static_cast<char>(std::toupper(cmd));
    }
    return true;
}

}  // namespace platform::svg
