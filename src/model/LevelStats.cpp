/*
 * Loads, builds and saves the statistics record of one level. Loading goes through read, which
 * fills a Values with whatever is usable, and then through the constructor, which brings the
 * oldest records up to date. The helpers leave their target alone when a key is missing or its
 * value is unusable, so one bad field doesn't cost the rest of the record.
 */
#include "model/LevelStats.h"

#include "model/SavedValue.h"

namespace model {

namespace {
void readInt(const nlohmann::json& o, const char* key, int32_t& out, PayloadReport* report) {
    // A missing key is not reported; only a value that is present but unusable is. In both cases
    // `out` keeps what it held.
    auto it = o.find(key);
    if (it == o.end()) return;
    if (auto v = SavedValue::int32(*it))
        out = *v;
    else if (report)
        report->add(std::string("\"") + key + "\" is not a whole number");
}

void readReal(const nlohmann::json& o, const char* key, double& out, PayloadReport* report) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (auto v = SavedValue::real(*it))
        out = *v;
    else if (report)
        report->add(std::string("\"") + key + "\" is not a number");
}

void readBool(const nlohmann::json& o, const char* key, bool& out, PayloadReport* report) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (auto v = SavedValue::boolean(*it))
        out = *v;
    else if (report)
        report->add(std::string("\"") + key + "\" is not true or false");
}

void readList(const nlohmann::json& o, const char* key, std::vector<int32_t>& out, PayloadReport* report) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->is_array()) {
        if (report) report->add(std::string("\"") + key + "\" is not a list");
        return;
    }
    // Entries are appended, so `out` should arrive empty. A refused entry is dropped, not replaced
    // with 0, and later ones move up: if the second of three is refused, the third becomes the
    // second.
    for (const auto& e : *it) {
        if (auto v = SavedValue::int32(e))
            out.push_back(*v);
        else if (report)
            report->add(std::string("an entry of \"") + key + "\" is not a whole number, left out");
    }
}
}  // namespace

// Values is filled by position, and several neighbours share a type, so a swap would compile
// unnoticed. Delegating also gives this constructor the upgrade step below.
LevelStats::LevelStats(int32_t goals, int32_t goalsTotal, double possession, int32_t pass, int32_t tackle,
                       bool win, int32_t perfectGoals, int32_t perfectGoalsTotal, double perfectPossession,
                       int32_t perfectPass, int32_t perfectTackle, bool perfectWin,
                       std::vector<int32_t> matches, std::vector<int32_t> matchesPerfect)
    : LevelStats(Values{goals, goalsTotal, possession, pass, tackle, win, perfectGoals, perfectGoalsTotal,
                        perfectPossession, perfectPass, perfectTackle, perfectWin, std::move(matches),
                        std::move(matchesPerfect)}) {}

LevelStats::LevelStats(Values v)
    : _goals(v.goals),
      _goalsTotal(v.goalsTotal),
      _possession(v.possession),
      _pass(v.pass),
      _tackle(v.tackle),
      _win(v.win),
      _perfectGoals(v.perfectGoals),
      _perfectGoalsTotal(v.perfectGoalsTotal),
      _perfectPossession(v.perfectPossession),
      _perfectPass(v.perfectPass),
      _perfectTackle(v.perfectTackle),
      _perfectWin(v.perfectWin),
      _matches(std::move(v.matches)),
      _matchesPerfect(std::move(v.matchesPerfect)) {
    // The oldest records held only the best winning margin: a margin means the level was won with
    // at least that many goals.
    if (_goals != 0 && _goalsTotal == 0 && !_win) {
        // Goals 3, total 0 and no win become total 3 and a win. The next save carries both, so the
        // step doesn't apply again. The perfect values are left alone.
        _goalsTotal = _goals;
        _win = true;
    }
}

std::unique_ptr<LevelStats> LevelStats::createLevelStats() {
    return std::make_unique<LevelStats>();
}

LevelStats::Values LevelStats::read(const nlohmann::json& o, PayloadReport* report) {
    Values v;
    if (!o.is_object()) {
        if (report) report->add("a statistics record is not an object");
        return v;
    }
    readInt(o, "goals", v.goals, report);
    readInt(o, "goals_total", v.goalsTotal, report);
    readReal(o, "possession", v.possession, report);
    readInt(o, "pass", v.pass, report);
    readInt(o, "tackle", v.tackle, report);
    readBool(o, "win", v.win, report);
    readInt(o, "perfect_goals", v.perfectGoals, report);
    readInt(o, "perfect_goals_total", v.perfectGoalsTotal, report);
    readReal(o, "perfect_possession", v.perfectPossession, report);
    // "perfect_pass" has always carried the perfect-win flag; the pass count has no key of its own.
    readBool(o, "perfect_pass", v.perfectWin, report);
    // Only the flag survives a save, so a count of 4 comes back as 1 with the flag set and as 0
    // without it.
    v.perfectPass = v.perfectWin ? 1 : 0;
    readInt(o, "perfect_tackle", v.perfectTackle, report);
    readList(o, "matches", v.matches, report);
    readList(o, "perfect_matches", v.matchesPerfect, report);
    return v;
}

std::unique_ptr<LevelStats> LevelStats::fromObject(const nlohmann::json& o, PayloadReport* report) {
    // Never null: input that is not an object gives a record built from the default Values.
    return std::unique_ptr<LevelStats>(new LevelStats(read(o, report)));
}

nlohmann::ordered_json LevelStats::toObject() const {
    // ordered_json keeps insertion order, so the order of these lines is the order of the saved
    // keys. The key names must match those in read.
    nlohmann::ordered_json o;
    o["goals"] = _goals;
    o["goals_total"] = _goalsTotal;
    o["pass"] = _pass;
    o["tackle"] = _tackle;
    o["possession"] = _possession;
    o["win"] = _win;
    o["perfect_goals"] = _perfectGoals;
    o["perfect_goals_total"] = _perfectGoalsTotal;
    o["perfect_possession"] = _perfectPossession;
    o["perfect_tackle"] = _perfectTackle;
    // Written from the win flag, because read takes the flag from this key.
    o["perfect_pass"] = _perfectWin;
    o["matches"] = _matches;
    o["perfect_matches"] = _matchesPerfect;
    return o;
}

int32_t LevelStats::points() const {
    int32_t sum = 0;
    // Adds up the plain matches, not the perfect ones; an empty list gives 0. The addition
    // saturates because overflowing a signed integer is undefined.
    for (int32_t p : _matches) sum = SavedValue::saturatedAdd(sum, p);
    return sum;
}

}  // namespace model
