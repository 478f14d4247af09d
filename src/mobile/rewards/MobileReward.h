#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace mobile {

// A reward of one currency: a fixed amount, an amount kept as text, or a {min, max} range drawn
// once here. Which types do anything is up to the record that takes it.
class MobileReward {
  public:
    static constexpr const char* TYPE_GP = "gp";
    static constexpr const char* TYPE_HP = "hp";

    // Throws std::invalid_argument("wrong type for value") for a fraction, null, a boolean, an array
    // or an object without both "min" and "max".
    MobileReward(std::string type, const nlohmann::json& value);

    // {"type": text, "value": int | numeric text | {"min", "max"}}.
    static MobileReward fromObject(const nlohmann::json& o);

    const std::string& type() const { return _type; }
    // A text amount is read as a number (0 when it is none).
    int32_t value() const;

  private:
    std::string _type;
    std::variant<int32_t, std::string> _value;
};

}  // namespace mobile
