/*
 * Converts one JSON value into a C++ field type, or into nullopt when its kind or range does not
 * fit. Integers take an exact path in int32, while fractions and numeric texts go through real
 * first, so the length, parse and finiteness checks sit in one place. saturatedAdd stands apart
 * and does plain arithmetic.
 */
#include "model/SavedValue.h"

#include <cmath>
#include <limits>

#include "kw/utils/NumberReader.h"

namespace model {

std::optional<double> SavedValue::real(const nlohmann::json& v) {
    double d;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Texts over 64 characters are refused before any parsing.
        if (s.size() > 64) return std::nullopt;
        auto parsed = kw::NumberReader::parse(s);
        if (!parsed) return std::nullopt;
        d = *parsed;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int32_t> SavedValue::int32(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as uint64_t, since a value above INT64_MAX read as int64_t
        // would turn negative and could pass the lower bound.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
            return static_cast<int32_t>(u);
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(i);
    }
    auto d = real(v);
    if (!d) return std::nullopt;
    double t = std::trunc(*d);
    // The check must precede the cast, which is undefined out of range. 2147483647.9 truncates to
    // the maximum and passes.
    if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(t);
}

std::optional<bool> SavedValue::boolean(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return std::nullopt;
}

std::optional<std::string> SavedValue::text(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

int32_t SavedValue::saturatedAdd(int32_t a, int64_t b) {
    int64_t sum;
    // With a 32-bit a, the sum overflows only in the direction of b, so b's sign picks the end.
    if (__builtin_add_overflow(static_cast<int64_t>(a), b, &sum)) sum = b > 0 ? INT64_MAX : INT64_MIN;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace model
