/*
 * Applies keyed changes to a JSON definition, skipping each one that does not fit, and returns the
 * changed copy, so the caller's own definition can stay as it was.
 */
#include "model/rule/DefinitionPatch.h"

namespace model {

namespace {
enum class Kind { Whole, Fraction, Flag, Text, List, Other };
Kind kindOf(const nlohmann::json& v) {
    if (v.is_number_integer()) return Kind::Whole;  // signed and unsigned alike
    if (v.is_number_float()) return Kind::Fraction;
    if (v.is_boolean()) return Kind::Flag;
    if (v.is_string()) return Kind::Text;
    if (v.is_array()) return Kind::List;
    return Kind::Other;
}
// "win_goals_total" gives win, goals and total; an entry whose own name holds an underscore
// therefore cannot be reached.
std::vector<std::string> split(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = key.find('_', start);
        parts.push_back(key.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

nlohmann::json applyDefinitionChanges(nlohmann::json base, const std::vector<DefinitionChange>& changes) {
    for (const auto& [key, value] : changes) {
        auto path = split(key);
        if (path.size() > 3) continue;
        nlohmann::json* node = &base;
        bool found = true;
        for (const auto& name : path) {
            if (!node->is_object() || !node->contains(name)) {
                found = false;
                break;
            }
            node = &(*node)[name];
        }
        if (!found) continue;
        Kind k = kindOf(*node);
        // Objects and nulls are Other, so "win_goals" cannot replace the whole group; a fraction
        // cannot replace a whole number either, so 2.5 over 1 is skipped.
        if (k == Kind::Other || k != kindOf(value)) continue;
        *node = value;
    }
    return base;
}

}  // namespace model
