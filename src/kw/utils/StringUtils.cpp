/*
 * Trims text, groups digits and converts numbers both ways, keeping no state. toInt32 answers 0
 * for bad text and wraps large values to 32 bits, while numberToString takes the shortest digits
 * from std::to_chars and places the point itself.
 */
#include "kw/utils/StringUtils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kw {

std::string trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string addCommaToNum(int32_t num) {
    // Widened because -2147483648 has no positive counterpart in 32 bits.
    int64_t v = num;
    bool negative = v < 0;
    std::string digits = std::to_string(negative ? -v : v);
    std::string out;
    size_t lead = digits.size() % 3;
    // Six digits leave no remainder; a lead of 0 would start the result with a blank.
    if (lead == 0) lead = 3;
    out = digits.substr(0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) out += " " + digits.substr(i, 3);
    return negative ? "-" + out : out;
}

int32_t toInt32(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string s(text.substr(b, e - b));
    if (s.empty()) return 0;
    double v;
    char* end = nullptr;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        v = static_cast<double>(std::strtoull(s.c_str() + 2, &end, 16));
    } else {
        v = std::strtod(s.c_str(), &end);
    }
    if (!end || *end != '\0' || std::isnan(v) || std::isinf(v)) return 0;
    // Wraps modulo 2^32 before the cast, which is undefined for a double outside uint32_t:
    // 4294967297 gives 1, and -1 becomes 4294967295, which reads back as -1.
    double m = std::fmod(std::trunc(v), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(m));
}

std::string numberToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal too, so it loses its sign.
    if (v == 0) return "0";
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    std::string sign;
    if (sci[0] == '-') {
        sign = "-";
        sci.erase(0, 1);
    }
    size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int k = static_cast<int>(digits.size());
    // For 1234.5 the scientific form is "1.2345e+03", so digits is "12345", k is 5 and n is 4.
    int n = std::atoi(sci.c_str() + e + 1) + 1;  // where the point goes, from the first digit
    auto at = [](int i) { return static_cast<size_t>(i); };
    // 1200 has digits "12" and n = 4, so two zeros follow.
    if (k <= n && n <= 21) return sign + digits + std::string(at(n - k), '0');
    if (0 < n && n <= 21) return sign + digits.substr(0, at(n)) + "." + digits.substr(at(n));
    // 0.00012 has digits "12" and n = -3, so three zeros follow the point.
    if (-6 < n && n <= 0) return sign + "0." + std::string(at(-n), '0') + digits;
    std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return sign + mantissa + (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
}

}  // namespace kw
