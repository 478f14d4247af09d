#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// Without the leading and trailing runs of blanks and tabs; other white space stays.
std::string trim(std::string_view s);

// Digits in groups of three separated by a blank: 1234567 -> "1 234 567", -1234 -> "-1 234".
std::string addCommaToNum(int32_t num);

// A text read as a whole number: blanks around it are ignored, a fraction is dropped, "0x" reads
// hexadecimal, and a text that is no number gives 0.
int32_t toInt32(std::string_view text);

// The fewest digits that read back as the same double: whole numbers without a fraction, plain
// from 1e-6 up to 1e21, else a short exponent ("1.5e-7", "1e+21"); NaN and infinities spelled out.
std::string numberToString(double v);

}  // namespace kw
