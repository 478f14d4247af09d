#pragma once

namespace kw {

// Ties give a; when either side is NaN the comparison fails and the answer is b.
struct KwMath {
    static double max(double a, double b) { return a >= b ? a : b; }
    static double min(double a, double b) { return a <= b ? a : b; }
};

}  // namespace kw
