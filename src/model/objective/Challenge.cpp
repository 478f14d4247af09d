#include "model/objective/Challenge.h"

namespace model {

namespace {
double number(const nlohmann::json& challenge, std::initializer_list<const char*> path, double fallback) {
    const nlohmann::json* node = &challenge;
    for (const char* name : path) {
        if (!node->is_object() || !node->contains(name)) return fallback;
        node = &(*node)[name];
    }
    return node->is_number() ? node->get<double>() : fallback;
}
bool one(const LevelStats& s, const nlohmann::json& c, const std::string& focus, bool perfect) {
    int goalsTotal = perfect ? s.perfectGoalsTotal() : s.goalsTotal();
    int goals = perfect ? s.perfectGoals() : s.goals();
    bool win = perfect ? s.perfectWin() : s.win();
    double possession = perfect ? s.perfectPossession() : s.possession();
    if (focus == "goals_total") return goalsTotal >= number(c, {"win", "goals", "total"}, 1);
    if (focus == "goals_gap") return goals >= number(c, {"win", "goals", "gap"}, 1);
    if (focus == "goals_score") return win;
    if (focus == "goals_minimum") return goalsTotal >= number(c, {"win", "goals", "minimum"}, 1);
    if (focus == "possession_total") {
        double total = number(c, {"win", "possession", "total"}, 1);
        return number(c, {"win", "possession", "moreLess"}, 1) == 1 ? possession >= total
                                                                    : possession <= total;
    }
    return false;
}
}  // namespace

nlohmann::json Challenge::defaultChallenge() {
    auto d = nlohmann::json::parse(R"({
        "type": "default_challenge",
        "win": {"goals": {"total": 1, "minimum": 1, "gap": 1, "score": true},
                "possession": {"total": 1, "moreLess": 1}, "tackle": {"success": 1}, "pass": {"success": 1}},
        "description": ""
    })");
    d["description"] = N_("Win the match.");
    return d;
}

nlohmann::json Challenge::modifyDefaultChallenge(const std::vector<DefinitionChange>& changes) {
    return applyDefinitionChanges(defaultChallenge(), changes);
}

bool Challenge::isSuccess(const LevelStats& stats, const nlohmann::json& challenge, const std::string& focus,
                          bool isPerfect) {
    size_t start = 0;
    for (;;) {
        size_t at = focus.find('&', start);
        if (!one(stats, challenge, focus.substr(start, at - start), isPerfect)) return false;
        if (at == std::string::npos) return true;
        start = at + 1;
    }
}

LevelStats& Challenge::forceSuccessFor(const std::string& focus, const nlohmann::json& challenge,
                                       LevelStats& stats) {
    auto whole = [&](std::initializer_list<const char*> path) {
        return static_cast<int32_t>(number(challenge, path, 0));
    };
    if (focus == "goals_total") {
        stats.setGoalsTotal(whole({"win", "goals", "total"}));
    } else if (focus == "goals_gap") {
        stats.setGoals(whole({"win", "goals", "gap"}));
    } else if (focus == "goals_minimum") {
        stats.setGoalsTotal(whole({"win", "goals", "minimum"}));
    } else if (focus == "possession_total") {
        double total = number(challenge, {"win", "possession", "total"}, 0);
        bool atLeast = number(challenge, {"win", "possession", "moreLess"}, 1) == 1;
        stats.setPossession(atLeast ? total : total - 1);
    }
    stats.setWin(true);
    return stats;
}

}  // namespace model
