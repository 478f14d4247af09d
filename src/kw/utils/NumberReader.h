#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// Numbers in stored and configured values. std::stod and strtol read "12abc" as 12, take hexadecimal
// floats and infinities, and a cast of a double outside an integer's range is undefined: this reads
// the whole text or nothing, finite, within the range the caller names.
class NumberReader {
  public:
    // A decimal number filling the text (blanks around it aside): an optional sign, digits with an
    // optional fraction and exponent. With `hex`, also "0x" followed by hexadecimal digits.
    // nullopt for anything else: "", "12abc", "0x1p3", "inf", "nan", "1e999".
    static std::optional<double> parse(std::string_view text, bool hex = false);

    // A JSON number, or a text that parse() reads (older saves and the configuration quote numbers).
    // Booleans, null, lists and objects are no numbers.
    template <class Json>
    requires nlohmann::detail::is_basic_json<Json>::value static std::optional<double> number(
        const Json& value);

    // A whole number from `min` to `max`, a fraction dropped towards zero. nullopt otherwise, with
    // *fault saying why: "is not a number" or "is out of range (<min> to <max>)".
    template <class Json>
    requires nlohmann::detail::is_basic_json<Json>::value static std::optional<int64_t> whole(
        const Json& value, int64_t min, int64_t max, std::string* fault = nullptr);
    static std::optional<int64_t> whole(std::string_view text, int64_t min, int64_t max,
                                        std::string* fault = nullptr, bool hex = false);
    // A finite number from `min` to `max`.
    template <class Json>
    requires nlohmann::detail::is_basic_json<Json>::value static std::optional<double> real(
        const Json& value, double min, double max, std::string* fault = nullptr);

    // object[key] through whole() or real(). A missing key gives `fallback` quietly; a value that
    // is no number in range gives `fallback` and the warning
    // "<where>: "<key>" <fault>; <fallback> used".
    template <class Json>
    requires nlohmann::detail::is_basic_json<Json>::value static int64_t wholeOr(const Json& object,
                                                                                 const std::string& key,
                                                                                 int64_t fallback,
                                                                                 int64_t min, int64_t max,
                                                                                 std::string_view where);
    template <class Json>
    requires nlohmann::detail::is_basic_json<Json>::value static double realOr(const Json& object,
                                                                               const std::string& key,
                                                                               double fallback, double min,
                                                                               double max,
                                                                               std::string_view where);

  private:
    static std::optional<int64_t> wholeOf(double value, int64_t min, int64_t max, std::string* fault);
    static std::optional<int64_t> wholeOf(int64_t value, int64_t min, int64_t max, std::string* fault);
    static std::optional<int64_t> wholeOfUnsigned(uint64_t value, int64_t min, int64_t max,
                                                  std::string* fault);
    static std::optional<double> realOf(std::optional<double> value, double min, double max,
                                        std::string* fault);
    static void notANumber(std::string* fault);
    static void warnFallback(std::string_view where, const std::string& key, const std::string& fault,
                             const std::string& fallback);
};

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value std::optional<double> NumberReader::number(
    const Json& value) {
    if (value.is_number()) return value.template get<double>();
    if (value.is_string()) return parse(value.template get_ref<const std::string&>());
    return std::nullopt;
}

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value std::optional<int64_t> NumberReader::whole(
    const Json& value, int64_t min, int64_t max, std::string* fault) {
    // Whole JSON numbers are taken as they are: through a double they would lose digits.
    if (value.is_number_unsigned()) return wholeOfUnsigned(value.template get<uint64_t>(), min, max, fault);
    if (value.is_number_integer()) return wholeOf(value.template get<int64_t>(), min, max, fault);
    auto d = number(value);
    if (!d) {
        notANumber(fault);
        return std::nullopt;
    }
    return wholeOf(*d, min, max, fault);
}

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value std::optional<double> NumberReader::real(
    const Json& value, double min, double max, std::string* fault) {
    return realOf(number(value), min, max, fault);
}

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value int64_t NumberReader::wholeOr(const Json& object,
                                                                                    const std::string& key,
                                                                                    int64_t fallback,
                                                                                    int64_t min, int64_t max,
                                                                                    std::string_view where) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    std::string fault;
    if (auto v = whole(*it, min, max, &fault)) return *v;
    warnFallback(where, key, fault, std::to_string(fallback));
    return fallback;
}

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value double NumberReader::realOr(const Json& object,
                                                                                  const std::string& key,
                                                                                  double fallback, double min,
                                                                                  double max,
                                                                                  std::string_view where) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    std::string fault;
    if (auto v = real(*it, min, max, &fault)) return *v;
    warnFallback(where, key, fault, Json(fallback).dump());
    return fallback;
}

}  // namespace kw
