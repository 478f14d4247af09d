/*
 * Orders two bounds and holds values between them.
 */
#include "math/Range.h"

namespace math {

void Range::init(double vmin, double vmax) {
    min = vmin;
    max = vmax;
    if (max < min) {
        // For 10 and 4, max becomes 4 + 3 = 7 and min follows it.
        max += (min - max) / 2;
        min = max;
    }
}

double Range::clip(double value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace math
