#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace math {

// Reals become 32-bit integers only through here: NaN gives 0 and values outside the range are
// held at its ends, where a bare cast would be undefined.
inline int32_t truncateToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline uint32_t truncateToUint32(double v) {
    if (std::isnan(v) || v <= 0) return 0;
    if (v >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(v);
}

// Doubles beyond the float range become infinities of their sign instead of an undefined cast.
inline float toFloat32(double v) {
    constexpr double LIMIT = std::numeric_limits<float>::max();
    if (v > LIMIT) return std::numeric_limits<float>::infinity();
    if (v < -LIMIT) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace math
