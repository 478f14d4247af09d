#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace model {

// Reading one stored value into a field's type. Stored values keep their JSON kind, but hand-edited
// and older saves may hold numbers as texts; anything else of the wrong kind is refused (nullopt).
class SavedValue {
  public:
    // A finite number, or a text that is one.
    static std::optional<double> real(const nlohmann::json& v);
    // A finite number (or numeric text) truncated toward zero; outside the 32-bit range it is refused.
    static std::optional<int32_t> int32(const nlohmann::json& v);
    // true/false, or the texts "true"/"false".
    static std::optional<bool> boolean(const nlohmann::json& v);
    static std::optional<std::string> text(const nlohmann::json& v);

    // a + b held to the 32-bit range instead of wrapping.
    static int32_t saturatedAdd(int32_t a, int64_t b);
};

}  // namespace model
