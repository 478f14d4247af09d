/*
 * Checks the 2D vector maths, the ranges and boxes that clip vectors, and the conversions from
 * double to narrower numbers. The expected values fix the conventions callers depend on: screen
 * coordinates with y growing downwards, angles wrapped to the half-open span from −π up to π, and
 * quiet results instead of errors for zero-length, NaN or oversized input. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "math/Box.h"
#include "math/Range.h"
#include "math/Truncate.h"
#include "math/Vector2D.h"

using math::Vector2D;

namespace {
constexpr double PI = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(Vector2D, AngleTables) {
    struct Case {
        const char* what;
        double got;
        double want;
    };
    // An exact half turn comes out as −π from either side. From 3 to −3 the direct way is −6, so a
    // full turn is added and 2π − 6, about 0.283, remains. Halfway along it lerpAngle gives 3 +
    // 0.1416 = π, which it does not wrap to −π. angleBetween counts upwards on screen as positive,
    // although y falls in that direction.
    const Case cases[] = {
        {"shortestAngle(0, pi)", Vector2D::shortestAngle(0, PI), -PI},
        {"shortestAngle(0, -pi)", Vector2D::shortestAngle(0, -PI), -PI},
        {"shortestAngle(0, 3pi/2)", Vector2D::shortestAngle(0, 3 * PI / 2), -PI / 2},
        {"shortestAngle(0, 2pi)", Vector2D::shortestAngle(0, 2 * PI), 0},
        {"shortestAngle(0, pi/2)", Vector2D::shortestAngle(0, PI / 2), PI / 2},
        {"shortestAngle(3, -3)", Vector2D::shortestAngle(3, -3), 2 * PI - 6},
        {"wrapAngle(pi)", Vector2D::wrapAngle(PI), -PI},
        {"wrapAngle(-pi)", Vector2D::wrapAngle(-PI), -PI},
        {"wrapAngle(3pi)", Vector2D::wrapAngle(3 * PI), -PI},
        {"wrapAngle(4)", Vector2D::wrapAngle(4), 4 - 2 * PI},
        {"wrapAngle(-4)", Vector2D::wrapAngle(-4), 2 * PI - 4},
        {"substractAngle(0.5, 0.2)", Vector2D::substractAngle(0.5, 0.2), 0.3},
        {"substractAngle(-3, 3)", Vector2D::substractAngle(-3, 3), 2 * PI - 6},
        {"lerpAngle(3, -3, 0.5)", Vector2D::lerpAngle(3, -3, 0.5), 3 + (2 * PI - 6) / 2},
        {"angleBetween up", Vector2D::angleBetween(Vector2D(0, 0), Vector2D(0, -10)), PI / 2},
        {"angleBetween right", Vector2D::angleBetween(Vector2D(0, 0), Vector2D(10, 0)), 0},
        {"angleBetween down", Vector2D::angleBetween(Vector2D(0, 0), Vector2D(0, 10)), -PI / 2},
        {"angleBetweenPoints left", Vector2D::angleBetweenPoints(5, 5, -5, 5), PI},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
    // Every shortest turn lands in [-pi, pi).
    for (double a = -10; a < 10; a += 0.37) {
        double s = Vector2D::shortestAngle(0.3, a);
        EXPECT_GE(s, -PI - 1e-12);
        EXPECT_LT(s, PI);
        // Turning by s has to end in the direction of a, whatever number of full turns lies
        // between them; comparing cosines leaves those turns out.
        EXPECT_NEAR(std::cos(0.3 + s), std::cos(a), 1e-9);
    }
}

// collidePlan compares two products of the line's direction and the point's offset. For the point
// (5, 1.5) they are 10 × 1.5 = 15 and 0 × 5 = 0, the two numbers it logs; the point is inside when
// the first is larger, so equality, a point on the line, is outside.
TEST(Vector2D, LinesAndPlanes) {
    Vector2D a(0, 0), b(10, 0);
    // On screen (y down) the right-hand side of a left-to-right line is below it.
    EXPECT_TRUE(Vector2D::collidePlan(a, b, Vector2D(5, 1)));
    EXPECT_FALSE(Vector2D::collidePlan(a, b, Vector2D(5, -1)));
    EXPECT_FALSE(Vector2D::collidePlan(a, b, Vector2D(5, 0)));  // on the line: outside
    // Static, so that the lambda can write to it without a capture.
    static std::string heard;
    EXPECT_TRUE(Vector2D::collidePlan(a, b, Vector2D(5, 1.5), [](std::string_view line) { heard = line; }));
    EXPECT_EQ(heard, "collidePlan 15 0");
    EXPECT_DOUBLE_EQ(Vector2D::distanceToPlan(a, b, Vector2D(3, -4)), 4);
    // Two equal points give no direction; the answer is then 0, not the distance of 5 to the
    // point.
    EXPECT_EQ(Vector2D::distanceToPlan(a, a, Vector2D(3, 4)), 0);
    // The corners may come in either order, and the border counts as between.
    EXPECT_TRUE(Vector2D::betweenPoints(Vector2D(10, 10), Vector2D(0, 0), Vector2D(10, 0)));  // a corner
    EXPECT_TRUE(Vector2D::betweenPoints(Vector2D(0, 0), Vector2D(10, 10), Vector2D(5, 5)));
    EXPECT_FALSE(Vector2D::betweenPoints(Vector2D(0, 0), Vector2D(10, 10), Vector2D(5, 10.5)));

    // Starts with values that are no valid answer, so the zeros after the second call prove that
    // the output is written even for a line of no length.
    Vector2D n(7, 7);
    Vector2D::getNormal(a, b, n);
    EXPECT_DOUBLE_EQ(n.x, 0);
    EXPECT_DOUBLE_EQ(n.y, 1);
    Vector2D::getNormal(b, b, n);
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);

    // A ball rolling down onto a floor comes back up, scaled; out may alias the force.
    Vector2D f(3, 4);
    // The force (3, 4) is mirrored at the normal to (3, −4), then halved. As input and output are
    // the same object, both components must be worked out before either is stored.
    Vector2D::bounce(f, f, Vector2D(0, -1), 0.5);
    EXPECT_DOUBLE_EQ(f.x, 1.5);
    EXPECT_DOUBLE_EQ(f.y, -2);
}

TEST(Vector2D, MembersChangeInPlace) {
    Vector2D v(3, 4);
    EXPECT_EQ(v.Length(), 5);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    Vector2D zero;
    zero.Normalize();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);

    Vector2D d(6, -8);
    // A divisor of zero or below is ignored, leaving the vector as it was.
    d.scalarDiv(0);
    d.scalarDiv(-2);
    EXPECT_EQ(d.x, 6);
    EXPECT_EQ(d.y, -8);
    d.scalarDiv(2);
    EXPECT_EQ(d.x, 3);
    // A zero component divides by 1 instead, so x stays 3 while y becomes −4 / 2 = −2.
    d.div(Vector2D(0, 2));  // x by 1, y by 2
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, -2);

    Vector2D c(2, 3);
    EXPECT_EQ(c.cross(Vector2D(4, 5)), -2);
    // Despite its name scalar() gives the cross product, 2 × 5 − 3 × 4 = −2; the sum of products,
    // 8 + 15 = 23, is dot().
    EXPECT_EQ(c.scalar(Vector2D(4, 5)), -2);
    EXPECT_EQ(c.dot(Vector2D(4, 5)), 23);
    auto p = Vector2D(2, 3).projectWithMag(Vector2D(1, 0));
    EXPECT_EQ(p.mag, 2);
    EXPECT_EQ(p.vector.x, 2);
    EXPECT_EQ(p.vector.y, 0);

    // A positive turn goes clockwise on screen: right becomes down (y grows).
    Vector2D r(1, 0);
    r.rotateVector(PI / 2);
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_NEAR(r.y, 1, 1e-15);

    EXPECT_TRUE(Vector2D(5, 5).xrange(5, 6));
    EXPECT_FALSE(Vector2D(5, 5).yrange(5.1, 6));
    EXPECT_EQ(Vector2D(1.5, -2).toString(), "X : 1.5 Y : -2");
    EXPECT_EQ(Vector2D(0.1, 1e21).toString(), "X : 0.1 Y : 1e+21");
    // Plain from 1e-6 up to 1e21; outside it a short exponent, never a padded one.
    EXPECT_EQ(Vector2D(1e-7, 1e20).toString(), "X : 1e-7 Y : 100000000000000000000");
    EXPECT_EQ(Vector2D(0.000001, -123.456).toString(), "X : 0.000001 Y : -123.456");
    EXPECT_EQ(Vector2D(-1.5e-9, 2.5e300).toString(), "X : -1.5e-9 Y : 2.5e+300");
    // Negative zero is printed without its sign.
    EXPECT_EQ(Vector2D(-0.0, 1370).toString(), "X : 0 Y : 1370");
    // One NaN component is enough.
    EXPECT_TRUE(Vector2D(NaN, 0).isNone());
}

TEST(RangeAndBox, ClipAndCollapse) {
    // With the ends the wrong way round the range shrinks to their middle, (5 + 1) / 2 = 3, so min
    // never exceeds max.
    math::Range inverted(5, 1);
    EXPECT_EQ(inverted.min, 3);
    EXPECT_EQ(inverted.max, 3);
    math::Range r(2, 7);
    EXPECT_EQ(r.length(), 5);
    EXPECT_EQ(r.clip(1), 2);
    EXPECT_EQ(r.clip(9), 7);
    EXPECT_EQ(r.clip(4), 4);
    // NaN passes through clip unchanged, so a caller cannot count on the result lying within the
    // range.
    EXPECT_TRUE(std::isnan(r.clip(NaN)));

    math::Box box;
    box.xrange.init(0, 100);
    box.yrange.init(-50, 0);
    Vector2D v(150, 20);
    // Clips each axis by its own range, in place: 150 comes down to 100, and 20 to the upper end
    // of −50 to 0.
    box.clip(v);
    EXPECT_EQ(v.x, 100);
    EXPECT_EQ(v.y, 0);
}

// Fractions are cut towards zero, values out of range stop at the nearest limit, and NaN becomes
// 0. A plain cast would be undefined for such input. A negative number becomes 0 as unsigned and
// does not wrap round.
TEST(Truncate, GuardsNaNAndRange) {
    EXPECT_EQ(math::truncateToInt32(NaN), 0);
    EXPECT_EQ(math::truncateToInt32(-2.9), -2);
    EXPECT_EQ(math::truncateToInt32(1e12), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so the lowest value has no
    // direct literal of that type.
    EXPECT_EQ(math::truncateToInt32(-1e12), -2147483647 - 1);
    EXPECT_EQ(math::truncateToInt32(std::numeric_limits<double>::infinity()), 2147483647);
    EXPECT_EQ(math::truncateToUint32(-5), 0u);
    EXPECT_EQ(math::truncateToUint32(NaN), 0u);
    EXPECT_EQ(math::truncateToUint32(60000.9), 60000u);
    // Here the rule differs from the integer conversions: what is too large becomes infinity, and
    // NaN stays NaN.
    EXPECT_EQ(math::toFloat32(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(math::toFloat32(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(math::toFloat32(NaN)));
}
