/*
 * Writes a booster descriptor to JSON and reads one back, where a bad optional value costs only
 * its own field, while a bad or missing type or target costs the whole descriptor.
 */
#include "model/booster/BoosterInfo.h"

#include <cstdint>
#include <limits>

namespace model {

namespace {
// Accepts only integers that fit an int; 5.0, "5" and 3000000000 all give nullopt.
std::optional<int> whole(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return std::nullopt;
    // Unsigned values are checked in their own type, since a very large one read as int64_t could
    // turn negative and pass the range test.
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}
// A missing or unusable value leaves the field as it was, which is how fromObject keeps the
// defaults.
void readWhole(const nlohmann::json& o, const char* key, int& field) {
    if (auto v = whole(o, key)) field = *v;
}
void readText(const nlohmann::json& o, const char* key, std::string& field) {
    auto it = o.find(key);
    if (it != o.end() && it->is_string()) field = it->get<std::string>();
}
}  // namespace

BoosterInfo::BoosterInfo(int type, std::string target) : target(std::move(target)), type(type) {}

nlohmann::ordered_json BoosterInfo::toObject() const {
    return {{"target", target}, {"asset", asset},      {"type", type}, {"width", width},
            {"height", height}, {"timeout", timeout},  {"name", name}, {"description", description},
            {"price", price},   {"currency", currency}};
}

std::optional<BoosterInfo> BoosterInfo::fromObject(const nlohmann::json& o) {
    if (!o.is_object()) return std::nullopt;
    auto type = whole(o, "type");
    auto target = o.find("target");
    if (!type || target == o.end() || !target->is_string()) return std::nullopt;
    BoosterInfo info(*type, target->get<std::string>());
    readText(o, "asset", info.asset);
    readWhole(o, "width", info.width);
    readWhole(o, "height", info.height);
    readWhole(o, "timeout", info.timeout);
    readText(o, "name", info.name);
    readText(o, "description", info.description);
    readWhole(o, "price", info.price);
    readWhole(o, "currency", info.currency);
    return info;
}

}  // namespace model
