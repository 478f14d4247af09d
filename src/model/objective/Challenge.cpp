/*
 * Builds challenge definitions as JSON and tests a level's results against them. A definition
 * holds thresholds under "win", and a focus key picks which of them is compared with which result.
 * isSuccess splits a joined key and passes each name to one(), which reads its threshold through
 * number(). forceSuccessFor works the other way and writes results derived from the thresholds
 * into the stats it is given.
 */
#include "model/objective/Challenge.h"

namespace model {

namespace {
// Walks the path one object at a time. contains() has to come before the lookup, because
// operator[] on a const json has undefined behaviour for an absent key.
double number(const nlohmann::json& challenge, std::initializer_list<const char*> path, double fallback) {
    const nlohmann::json* node = &challenge;
    for (const char* name : path) {
        if (!node->is_object() || !node->contains(name)) return fallback;
        node = &(*node)[name];
    }
    return node->is_number() ? node->get<double>() : fallback;
}
// A missing threshold counts as 1. goals_total and goals_minimum test the same result and differ
// only in the entry they read.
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
        // moreLess 1 makes the total a lower bound, any other number an upper one: with total 40
        // and moreLess 0, 35 passes and 45 fails.
        return number(c, {"win", "possession", "moreLess"}, 1) == 1 ? possession >= total
                                                                    : possession <= total;
    }
    return false;
}
}  // namespace

nlohmann::json Challenge::challengeCloned() {
    // The default's possession total is 1, not DEFAULT_POSSESSION_TOTAL.
    return createChallenge(DEFAULT_TYPE, DEFAULT_GOALS_TOTAL, DEFAULT_GOALS_MINIMUM, DEFAULT_GOALS_GAP,
                           DEFAULT_GOALS_SCORE, 1);
}

nlohmann::json Challenge::createChallenge(const std::string& type, int goalsTotal, int goalsMini,
                                          int goalsgap, bool goalscore, int possessiontotal,
                                          int possessionmoreless, int tacklesuccess, int passscuccess,
                                          const std::string& descriptionChal) {
    // The doubled braces matter: a list of key and value pairs becomes an object, while a single
    // pair would become an array.
    return {
        {"type", type},
        {"win",
         {{"goals", {{"total", goalsTotal}, {"minimum", goalsMini}, {"gap", goalsgap}, {"score", goalscore}}},
          {"possession", {{"total", possessiontotal}, {"moreLess", possessionmoreless}}},
          {"tackle", {{"success", tacklesuccess}}},
          {"pass", {{"success", passscuccess}}}}},
        {"description", descriptionChal}};
}

nlohmann::json Challenge::modifyDefaultChallenge(const std::vector<DefinitionChange>& changes) {
    return applyDefinitionChanges(challengeCloned(), changes);
}

bool Challenge::isSuccess(const LevelStats& stats, const nlohmann::json& challenge, const std::string& focus,
                          bool isPerfect) {
    size_t start = 0;
    for (;;) {
        // For "goals_score&goals_gap" the first cut is at 11 and the next name starts at 12. On
        // the last name `at` is npos and substr stops at the end of the text. An empty name fails
        // as an unknown key.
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
        // An upper bound of 40 gives 39, which is within it.
        stats.setPossession(atLeast ? total : total - 1);
    }
    stats.setWin(true);
    return stats;
}

}  // namespace model
