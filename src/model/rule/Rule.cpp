#include "model/rule/Rule.h"

#include "model/ContentLinks.h"

namespace model {

nlohmann::json Rule::defaultRule() {
    auto d = nlohmann::json::parse(R"({
        "type": "default_rule",
        "win": {"goals": {"total": 999, "gap": 999, "score": true}, "possession": {"total": 100, "moreLess": 1},
                "tackle": {"success": 0}, "pass": {"success": 0}, "condition": 2, "time": true},
        "lose": {"goals": {"total": 999}, "possession": {"moreLess": 1, "total": 100}, "condition": 0,
                 "time": true, "timeLimit": 0},
        "boosters": [],
        "description": ""
    })");
    d["description"] = N_("Win the match.");
    return d;
}

nlohmann::json Rule::modifyDefaultRule(const std::vector<DefinitionChange>& changes) {
    return applyDefinitionChanges(defaultRule(), changes);
}

}  // namespace model
