/*
 * Builds the default rule definition as JSON, applies changes to it, and reads such a tree back
 * into typed fields. A changed rule goes from ruleCloned() through modifyDefaultRule() to the
 * constructor. Each field already holds its default before the read and is overwritten only by a
 * fitting value, so a partial definition still gives a complete rule.
 */
#include "model/rule/Rule.h"

#include <initializer_list>
#include <limits>

namespace model {

namespace {
// Descends one name per level. The result points into `data`, so it is valid only while that tree
// lives unchanged; null means that a name is missing or its parent is not an object.
const nlohmann::json* at(const nlohmann::json& data, std::initializer_list<const char*> path) {
    const nlohmann::json* node = &data;
    for (const char* name : path) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(name);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}
void copyWhole(const nlohmann::json& data, std::initializer_list<const char*> path, int& field) {
    const nlohmann::json* v = at(data, path);
    if (!v || !v->is_number_integer()) return;
    // Large values are compared as uint64_t, since one beyond the int64_t range would wrap
    // negative when read as signed. 3000000000 does not fit an int and leaves the field as it was.
    if (v->is_number_unsigned()) {
        if (v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
            field = static_cast<int>(v->get<uint64_t>());
        return;
    }
    auto n = v->get<int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        field = static_cast<int>(n);
}
void copyFlag(const nlohmann::json& data, std::initializer_list<const char*> path, bool& field) {
    const nlohmann::json* v = at(data, path);
    if (v && v->is_boolean()) field = v->get<bool>();
}
}  // namespace

// The library turns a braced list of name and value pairs into an object. The boosters need
// array(): empty braces would give null, and a list could then not replace it as a value of the
// same kind.
nlohmann::json Rule::ruleCloned() {
    return {
        {"type", DEFAULT_TYPE},
        {"win",
         {{"goals",
           {{"total", DEFAULT_GOALS_TOTAL}, {"gap", DEFAULT_GOALS_GAP}, {"score", DEFAULT_GOALS_SCORE}}},
          {"possession", {{"total", DEFAULT_POSSESSION_TOTAL}, {"moreLess", DEFAULT_POSSESSION_MORELESS}}},
          {"tackle", {{"success", DEFAULT_TACKLE_SUCCESS}}},
          {"pass", {{"success", DEFAULT_PASS_SUCCESS}}},
          {"condition", DEFAULT_CONDITION},
          {"time", DEFAULT_TIME}}},
        {"lose",
         {{"goals", {{"total", DEFAULT_GOALS_TOTAL}}},
          {"possession", {{"moreLess", DEFAULT_POSSESSION_MORELESS}, {"total", DEFAULT_POSSESSION_TOTAL}}},
          {"condition", 0},
          {"time", DEFAULT_TIME},
          {"timeLimit", DEFAULT_TIME_LIMIT}}},
        {"boosters", nlohmann::json::array()},
        {"description", DEFAULT_DESCRIPTION}};
}

// With "win_goals_total" and 3 the total goes from 999 to 3; with 3.5 it stays 999.
nlohmann::json Rule::modifyDefaultRule(const std::vector<DefinitionChange>& changes) {
    return applyDefinitionChanges(ruleCloned(), changes);
}

Rule::Rule(const nlohmann::json& data) {
    if (const auto* type = at(data, {"type"}); type && type->is_string())
        _data.type = type->get<std::string>();
    Win& w = _data.win;
    copyWhole(data, {"win", "goals", "total"}, w.goals.total);
    copyWhole(data, {"win", "goals", "gap"}, w.goals.gap);
    copyFlag(data, {"win", "goals", "score"}, w.goals.score);
    copyWhole(data, {"win", "possession", "total"}, w.possession.total);
    copyWhole(data, {"win", "possession", "moreLess"}, w.possession.moreLess);
    copyWhole(data, {"win", "tackle", "success"}, w.tackle.success);
    copyWhole(data, {"win", "pass", "success"}, w.pass.success);
    copyWhole(data, {"win", "condition"}, w.condition);
    copyFlag(data, {"win", "time"}, w.time);
    Lose& l = _data.lose;
    copyWhole(data, {"lose", "goals", "total"}, l.goals.total);
    copyWhole(data, {"lose", "possession", "total"}, l.possession.total);
    copyWhole(data, {"lose", "possession", "moreLess"}, l.possession.moreLess);
    copyFlag(data, {"lose", "time"}, l.time);
    copyWhole(data, {"lose", "timeLimit"}, l.timeLimit);
    copyWhole(data, {"lose", "condition"}, l.condition);
    // Boosters are appended in list order, and repeated entries are kept.
    if (const auto* list = at(data, {"boosters"}); list && list->is_array())
        for (const auto& entry : *list)
            if (auto info = BoosterInfo::fromObject(entry)) _data.boosters.push_back(std::move(*info));
}

}  // namespace model
