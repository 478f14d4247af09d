#pragma once
#include <cstdint>
#include <string>

namespace kw {

struct DateHelpers {
    static constexpr uint32_t SECS_UNIT_DISPLAY = 0;
    static constexpr uint32_t MIN_UNIT_DISPLAY = 1;
    static constexpr uint32_t HOUR_UNIT_DISPLAY = 2;

    // A duration as "h : mm : ss" with the leading units shown from `minUnitDisplay` on; whole
    // days are dropped.
    static std::string timestampToString(int32_t ts, int32_t divideBy = 1000, uint32_t minUnitDisplay = 0);
};

}  // namespace kw
