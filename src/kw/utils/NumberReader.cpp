/*
 * Reads numbers strictly and says why one is refused. Text goes through parse, which yields a
 * finite double or nothing; the whole-number path then truncates it and checks the caller's
 * bounds, while realOf checks bounds without truncating. No state is kept between calls, and a
 * fault is written only on failure and only when the caller passed a string for it.
 */
#include "kw/utils/NumberReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "kw/utils/StringUtils.h"
#include "platform/core/Debug.h"

namespace kw {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// 2^63: the first double past every int64_t.
constexpr double INT64_END = 9223372036854775808.0;

std::string range(int64_t min, int64_t max) {
    return "is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
}
}  // namespace

std::optional<double> NumberReader::parse(std::string_view text, bool hex) {
    size_t b = 0, e = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // A bare "0x" is too short for this branch and fails the decimal grammar at the "x". The sign
    // is already gone, so "-0x10" gives -16.
    if (hex && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        double v = 0;
        for (char c : s) {
            if (!isHexDigit(c)) return std::nullopt;
            // Setting bit 0x20 folds the letter to lower case: "B" becomes "b", giving 1 + 10 =
            // 11.
            int d = isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
            v = v * 16 + d;
        }
        // A long enough run of digits overflows the double to infinity.
        if (!std::isfinite(v)) return std::nullopt;
        return negative ? -v : v;
    }
    // The grammar is checked here; from_chars would also take "inf", "nan" and hexadecimal forms.
    size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." fails.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::optional<int64_t> NumberReader::whole(std::string_view text, int64_t min, int64_t max,
                                           std::string* fault, bool hex) {
    auto d = parse(text, hex);
    if (!d) {
        notANumber(fault);
        return std::nullopt;
    }
    return wholeOf(*d, min, max, fault);
}

std::optional<int64_t> NumberReader::wholeOf(double value, int64_t min, int64_t max, std::string* fault) {
    // Truncation comes before the bounds check: 10.9 passes a maximum of 10, and -0.5 passes a
    // minimum of 0.
    double t = std::trunc(value);
    // The cast below is undefined outside int64_t, so this must come first. The negated form also
    // refuses NaN, for which both comparisons are false. -2^63 itself fits, 2^63 does not.
    if (!(t >= -INT64_END && t < INT64_END)) {
        if (fault) *fault = range(min, max);
        return std::nullopt;
    }
    return wholeOf(static_cast<int64_t>(t), min, max, fault);
}

std::optional<int64_t> NumberReader::wholeOf(int64_t value, int64_t min, int64_t max, std::string* fault) {
    if (value < min || value > max) {
        if (fault) *fault = range(min, max);
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> NumberReader::wholeOfUnsigned(uint64_t value, int64_t min, int64_t max,
                                                     std::string* fault) {
    // A negative max has to be caught before the cast, which would turn -1 into the largest
    // uint64_t and let everything through. Past this test the value fits int64_t, and wholeOf
    // still checks min.
    if (max < 0 || value > static_cast<uint64_t>(max)) {
        if (fault) *fault = range(min, max);
        return std::nullopt;
    }
    return wholeOf(static_cast<int64_t>(value), min, max, fault);
}

std::optional<double> NumberReader::realOf(std::optional<double> value, double min, double max,
                                           std::string* fault) {
    if (!value || !std::isfinite(*value)) {
        notANumber(fault);
        return std::nullopt;
    }
    if (*value < min || *value > max) {
        if (fault) *fault = "is out of range (" + numberToString(min) + " to " + numberToString(max) + ")";
        return std::nullopt;
    }
    return value;
}

void NumberReader::notANumber(std::string* fault) {
    if (fault) *fault = "is not a number";
}

void NumberReader::warnFallback(std::string_view where, const std::string& key, const std::string& fault,
                                const std::string& fallback) {
    platform::Debug::warn(std::string(where) + ": \"" + key + "\" " + fault + "; " + fallback + " used");
}

}  // namespace kw
