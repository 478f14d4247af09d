/*
 * Turns linear progress into eased progress. Most families are written only as an "in" curve, from
 * which out() and inOut() derive the other two by mirroring, so a change to one formula changes
 * all three. Bounce is written as its "out" curve and mirrored the other way. apply() settles both
 * ends itself before it picks a curve.
 */
#include "platform/tween/Easing.h"

#include <cmath>

namespace platform {

namespace {
constexpr double BACK = 1.70158;

double powIn(double p, int n) {
    return std::pow(p, n);
}
// The power alone would give 2^-10 at 0, not 0.
double expoIn(double p) {
    return p <= 0 ? 0 : std::pow(2.0, 10 * (p - 1));
}
// Below 0 until p reaches BACK / (BACK + 1), about 0.63: at 0.5 it gives about -0.088.
double backIn(double p) {
    return p * p * ((BACK + 1) * p - BACK);
}
double bounceOut(double p) {
    // Four falling arcs, each lower than the last.
    const double k = 7.5625, d = 2.75;
    // The arcs meet at height 1: at p = 1 / d the first gives k / d² = 1, and the second 0.25 +
    // 0.75 = 1.
    if (p < 1 / d) return k * p * p;
    if (p < 2 / d) {
        p -= 1.5 / d;
        return k * p * p + 0.75;
    }
    if (p < 2.5 / d) {
        p -= 2.25 / d;
        return k * p * p + 0.9375;
    }
    p -= 2.625 / d;
    return k * p * p + 0.984375;
}

template <class In>
double out(In in, double p) {
    // Turns the curve by half a turn: quad at 0.25 gives 1 - 0.75² = 0.4375.
    return 1 - in(1 - p);
}
template <class In>
double inOut(In in, double p) {
    // Each half plays the curve at double speed and half height, meeting at 0.5: quad gives 0.125
    // at 0.25 and 0.875 at 0.75.
    return p < 0.5 ? in(2 * p) / 2 : 1 - in(2 * (1 - p)) / 2;
}
}  // namespace

double Easing::apply(Ease ease, double p) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    auto quad = [](double q) { return powIn(q, 2); };
    auto cubic = [](double q) { return powIn(q, 3); };
    auto quart = [](double q) { return powIn(q, 4); };
    auto bounceIn = [](double q) { return 1 - bounceOut(1 - q); };
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::QuadIn:
            return quad(p);
        case Ease::QuadOut:
            return out(quad, p);
        case Ease::QuadInOut:
            return inOut(quad, p);
        case Ease::CubicIn:
            return cubic(p);
        case Ease::CubicOut:
            return out(cubic, p);
        case Ease::CubicInOut:
            return inOut(cubic, p);
        case Ease::QuartIn:
            return quart(p);
        case Ease::QuartOut:
            return out(quart, p);
        case Ease::QuartInOut:
            return inOut(quart, p);
        case Ease::ExpoIn:
            return expoIn(p);
        case Ease::ExpoOut:
            return out(expoIn, p);
        case Ease::ExpoInOut:
            return inOut(expoIn, p);
        case Ease::BackIn:
            return backIn(p);
        case Ease::BackOut:
            return out(backIn, p);
        case Ease::BackInOut:
            return inOut(backIn, p);
        case Ease::BounceIn:
            return bounceIn(p);
        case Ease::BounceOut:
            return bounceOut(p);
        case Ease::BounceInOut:
            return inOut(bounceIn, p);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return p;
}

}  // namespace platform
