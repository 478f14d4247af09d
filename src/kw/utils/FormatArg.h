#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

// One value handed to kwprintf: null, text, number, true/false, a list of values, or a set of
// named values (an object whose members fill "%{name}" placeholders).
class FormatArg {
  public:
    enum class Kind { Null, Text, Integer, Real, Boolean, List, Named };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* s) : _kind(s ? Kind::Text : Kind::Null), _text(s ? s : "") {}
    FormatArg(std::string s) : _kind(Kind::Text), _text(std::move(s)) {}
    FormatArg(std::string_view s) : _kind(Kind::Text), _text(s) {}
    FormatArg(bool b) : _kind(Kind::Boolean), _int(b ? 1 : 0) {}
    FormatArg(int v) : _kind(Kind::Integer), _int(v) {}
    FormatArg(unsigned v) : _kind(Kind::Integer), _int(v) {}
    FormatArg(long v) : _kind(Kind::Integer), _int(v) {}
    FormatArg(long long v) : _kind(Kind::Integer), _int(v) {}
    FormatArg(unsigned long v) : _kind(Kind::Integer), _int(static_cast<int64_t>(v)) {}
    FormatArg(double v) : _kind(Kind::Real), _real(v) {}
    FormatArg(float v) : _kind(Kind::Real), _real(v) {}

    static FormatArg list(std::vector<FormatArg> items);
    static FormatArg named(std::vector<std::pair<std::string, FormatArg>> members);

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }
    const std::vector<FormatArg>& items() const { return _items; }
    const std::vector<std::string>& names() const { return _names; }
    // The member of that name, or nullptr.
    const FormatArg* member(std::string_view name) const;

    // The value as text: whole numbers without a fraction, reals in their shortest form,
    // "true"/"false", "null"; lists joined by commas; named values as "[object Object]".
    std::string toString() const;

  private:
    Kind _kind = Kind::Null;
    std::string _text;
    int64_t _int = 0;
    double _real = 0;
    std::vector<FormatArg> _items;
    std::vector<std::string> _names;
};

}  // namespace kw
