/*
 * Formats a duration by splitting it into hours, minutes and seconds, where a zero unit becomes
 * nullopt and its place is filled according to the units before it.
 */
#include "kw/utils/DateHelpers.h"

#include <optional>

namespace kw {

// 3605000 with divisor 1000 is 3605 seconds, giving "1 : 00 : 05"; 65000 gives "1 : 05". A zero
// divisor counts as zero seconds.
std::string DateHelpers::timestampToString(int32_t ts, int32_t divideBy, uint32_t minUnitDisplay) {
    int64_t secs = divideBy ? static_cast<int64_t>(ts) / divideBy : 0;
    auto unit = [](int64_t n, bool zeroFill) -> std::optional<std::string> {
        if (n == 0) return std::nullopt;
        return (zeroFill && n < 10 ? "0" : "") + std::to_string(n);
    };
    auto hours = unit((secs % 86400) / 3600, false);
    auto minutes = unit((secs % 3600) / 60, hours.has_value());
    auto seconds = unit(secs % 60, true);

    std::string out;
    if (hours)
        out += *hours + " : ";
    else if (minUnitDisplay >= HOUR_UNIT_DISPLAY)
        out += "0 : ";
    if (minutes)
        out += *minutes + " : ";
    else if (hours)
        out += "00 : ";
    else if (minUnitDisplay >= MIN_UNIT_DISPLAY)
        out += "0 : ";
    out += seconds ? *seconds : "00";
    return out;
}

}  // namespace kw
