/*
 * Turns a loosely typed JSON amount into a reward whose value stays fixed once it is built. The
 * constructor tries a whole number, then a text, then a range, and throws for the rest. A range is
 * drawn right there, so repeated reads agree, while a text is kept as written and converted at
 * each read.
 */
#include "mobile/rewards/MobileReward.h"

#include "kw/utils/Random.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

using nlohmann::json;

namespace mobile {

namespace {
[[noreturn]] void wrongType() {
    throw std::invalid_argument("wrong type for value");
}

// A whole number that fits an int32, from an integer or an integral floating value.
bool asInt32(const json& v, int32_t& out) {
    // is_number_integer() is also true for unsigned values. They are checked as uint64_t, since
    // one above the int64_t range would turn negative if read as signed.
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(u);
            return true;
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(i);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 5.0 passes as 5, while 5.5 and 3000000000.0 are refused. The range test must come before
        // the cast, which is undefined for a double that does not fit.
        if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int32_t>::min() ||
            d > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(d);
        return true;
    }
    return false;
}

// Wraps like a 32-bit integer conversion of a number: truncation, then modulo 2^32.
int32_t toInt32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its first operand, so -1 stays -1 here and becomes 4294967295, which
    // ends as -1 again. 4294967297 gives 1, and 2147483648 gives -2147483648.
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

int32_t textToInt(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return 0;
    std::string trimmed = text.substr(b, e - b);
    char* end = nullptr;
    double d = std::strtod(trimmed.c_str(), &end);
    // The whole trimmed text must be a number: " 12 " gives 12 and "7.9" gives 7, but "12abc"
    // gives 0.
    if (end != trimmed.c_str() + trimmed.size()) return 0;
    return toInt32(d);
}
}  // namespace

MobileReward::MobileReward(std::string type, const json& value) : _type(std::move(type)) {
    int32_t amount = 0;
    if (asInt32(value, amount)) {
        _value = amount;
    } else if (value.is_string()) {
        _value = value.get<std::string>();
    } else if (value.is_object() && value.contains("min") && value.contains("max")) {
        const json& lo = value["min"];
        const json& hi = value["max"];
        if (!lo.is_number() || !hi.is_number()) wrongType();
        double min = lo.get<double>();
        // For 10 to 20, d is 10: a draw of 0.5 gives 10 + floor(5.5) = 15, and 0.97 gives 10 +
        // floor(10.2) = 20. Because of the rounding, each end covers half as wide a slice of draws
        // as a number in between.
        double d = std::trunc(hi.get<double>() - min);
        double r = kw::Random::unit();
        _value = toInt32(min + std::floor(d * r + 0.5));
    } else {
        wrongType();
    }
}

MobileReward MobileReward::fromObject(const json& o) {
    if (!o.is_object()) wrongType();
    auto it = o.find("type");
    std::string type = (it != o.end() && it->is_string()) ? it->get<std::string>() : std::string();
    auto v = o.find("value");
    // A missing "value" becomes null, which the constructor refuses by throwing; a missing or
    // non-text "type" is let through as an empty one.
    return MobileReward(std::move(type), v != o.end() ? *v : json());
}

int32_t MobileReward::value() const {
    if (auto* n = std::get_if<int32_t>(&_value)) return *n;
    return textToInt(std::get<std::string>(_value));
}

}  // namespace mobile
