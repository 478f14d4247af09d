/*
 * Checks how level results are saved, read back and forced to a success, down to the conversion of
 * single values. Records pass from JSON through fromObject and back through toObject. Input of the
 * wrong kind does not stop the reading: a fresh value takes its place and the PayloadReport is no
 * longer clean. Challenge fills a record in place so that its own success check then accepts it,
 * and SavedValue sets the limits on what counts as a number or a flag.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/LevelStats.h"
#include "model/SavedValue.h"
#include "model/SpecialLevelStats.h"
#include "model/objective/Challenge.h"

using model::LevelStats;
using nlohmann::json;

TEST(LevelStats, AFreshRecordWritesEveryKeyAtZero) {
    auto fresh = LevelStats::createLevelStats();
    json expected = json::parse(R"({"goals": 0, "goals_total": 0, "pass": 0, "tackle": 0, "possession": 0,
        "win": false, "perfect_goals": 0, "perfect_goals_total": 0, "perfect_possession": 0,
        "perfect_tackle": 0, "perfect_pass": false, "matches": [], "perfect_matches": []})");
    // Converting to json sorts the keys, so this compares contents alone. The order is checked
    // below on the saved object itself.
    EXPECT_EQ(json(fresh->toObject()), expected);
    std::vector<std::string> order;
    auto saved = fresh->toObject();
    for (auto it = saved.begin(); it != saved.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order.front(), "goals");
    // Sorted by name the last key would be "win", so this holds only if the keys keep the order in
    // which they were written.
    EXPECT_EQ(order.back(), "perfect_matches");
}

TEST(LevelStats, ReadingTakesWhatIsThereAndConvertsTheOldestForm) {
    // A number saved as text still counts: "4" is read as 4 and then converted like any lone
    // margin, with a clean report. 1e12 does not fit 32 bits, so the goals fall back to 0 and the
    // report says so. Bad list entries are dropped one by one, leaving two of the three in the
    // mixed list.
    struct Case {
        const char* saved;
        int goals, goalsTotal;
        bool win;
        int perfectPass;
        bool perfectWin;
        size_t matches;
        bool clean;
    } cases[] = {
        // Only a margin: the oldest form, read as a win with that many goals.
        {R"({"goals": 2})", 2, 2, true, 0, false, 0, true},
        {R"({"goals": 2, "goals_total": 3, "win": true})", 2, 3, true, 0, false, 0, true},
        // A lost-looking record with a margin is left alone once it has a total.
        {R"({"goals": 2, "goals_total": 1})", 2, 1, false, 0, false, 0, true},
        // "perfect_pass" is the perfect-win flag; the pass count follows it.
        {R"({"perfect_pass": true})", 0, 0, false, 1, true, 0, true},
        {R"({"matches": [3, 3, 0]})", 0, 0, false, 0, false, 3, true},
        // Wrong kinds take the fresh values and are reported; the lists always exist.
        {R"({"goals": "two", "matches": 3, "perfect_pass": 1})", 0, 0, false, 0, false, 0, false},
        {R"({"goals": "4"})", 4, 4, true, 0, false, 0, true},
        {R"({"goals": 1e12})", 0, 0, false, 0, false, 0, false},
        {R"({"matches": [3, "x", 1.5]})", 0, 0, false, 0, false, 2, false},
        {R"([1, 2])", 0, 0, false, 0, false, 0, false},
    };
    for (const auto& c : cases) {
        // One report per case, or a fault noted for one record would also mark the later ones.
        model::PayloadReport report;
        auto s = LevelStats::fromObject(json::parse(c.saved), &report);
        EXPECT_EQ(s->goals(), c.goals) << c.saved;
        EXPECT_EQ(s->goalsTotal(), c.goalsTotal) << c.saved;
        EXPECT_EQ(s->win(), c.win) << c.saved;
        EXPECT_EQ(s->perfectPass(), c.perfectPass) << c.saved;
        EXPECT_EQ(s->perfectWin(), c.perfectWin) << c.saved;
        EXPECT_EQ(s->matchesCount(), c.matches) << c.saved;
        EXPECT_EQ(report.clean(), c.clean) << c.saved;
        s->addMatch(3);  // never fails
    }
}

TEST(LevelStats, SavedFormRoundTripsAndPointsSum) {
    LevelStats s(3, 4, 61.5, 0, 0, true, 1, 2, 55, 0, 0, true);
    for (int i = 0; i < 3; ++i) s.addMatch(3);
    s.addMatchPerfect(3);
    // Three matches of 3 points each. The perfect match added above is kept in its own list and
    // does not count here.
    EXPECT_EQ(s.points(), 9);
    EXPECT_EQ(s.matchesCount(), 3u);
    EXPECT_EQ(s.matchesPerfectCount(), 1u);
    auto back = LevelStats::fromObject(json(s.toObject()));
    // The saved forms agree although the pass count changes on the way: only the perfect-win flag
    // is written, and reading a set flag makes the count 1.
    EXPECT_EQ(json(back->toObject()), json(s.toObject()));
    EXPECT_DOUBLE_EQ(back->possession(), 61.5);
    EXPECT_EQ(back->perfectPass(), 1) << "the flag, not the count, is saved";

    LevelStats big;
    big.addMatch(std::numeric_limits<int32_t>::max());
    // The sum would pass the 32-bit maximum by 3.
    big.addMatch(3);
    EXPECT_EQ(big.points(), std::numeric_limits<int32_t>::max()) << "held at the maximum, not wrapped";
}

TEST(LevelStats, SpecialRecordsComeBackAsSpecialRecords) {
    auto s = model::SpecialLevelStats::fromObject(json{{"perfect_goals", 2}});
    model::LevelStats* base = s.get();
    // Written through a base pointer and read by the derived class's static fromObject. The class
    // named in the call decides the type that comes back, as the saved form was not asked for it.
    auto again = model::SpecialLevelStats::fromObject(json(base->toObject()));
    EXPECT_NE(dynamic_cast<model::SpecialLevelStats*>(again.get()), nullptr);
    EXPECT_EQ(again->perfectGoals(), 2);
    EXPECT_NE(dynamic_cast<model::SpecialLevelStats*>(model::SpecialLevelStats::createLevelStats().get()),
              nullptr);
}

TEST(LevelStats, ForcedSuccessMeetsTheSingleKeyAndSetsTheWin) {
    // Each focus fills only the field it is judged by: a gap of 2 sets goals, while a total of 3
    // or a minimum of 4 sets goalsTotal. With moreLess at -1 the possession must stay under the
    // limit, so 55 gives 54; without it 55 itself is enough. A focus joining two keys with & sets
    // no values, only the win.
    struct Case {
        const char* focus;
        std::vector<model::DefinitionChange> changes;
        int goals, goalsTotal;
        double possession;
    } cases[] = {
        {"goals_total", {{"win_goals_total", 3}}, 0, 3, 0},
        {"goals_gap", {{"win_goals_gap", 2}}, 2, 0, 0},
        {"goals_minimum", {{"win_goals_minimum", 4}}, 0, 4, 0},
        {"goals_score", {}, 0, 0, 0},
        {"possession_total", {{"win_possession_total", 55}, {"win_possession_moreLess", -1}}, 0, 0, 54},
        {"possession_total", {{"win_possession_total", 55}}, 0, 0, 55},
        {"goals_total&goals_gap", {{"win_goals_total", 3}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        LevelStats s;
        auto challenge = model::Challenge::modifyDefaultChallenge(c.changes);
        LevelStats& out = model::Challenge::forceSuccessFor(c.focus, challenge, s);
        // The record is changed in place and returned by reference, not copied.
        EXPECT_EQ(&out, &s);
        EXPECT_EQ(s.goals(), c.goals) << c.focus;
        EXPECT_EQ(s.goalsTotal(), c.goalsTotal) << c.focus;
        EXPECT_DOUBLE_EQ(s.possession(), c.possession) << c.focus;
        EXPECT_TRUE(s.win()) << c.focus;
        // A joined focus got the win flag but no goals to meet its conditions, so the success
        // check is left out for it.
        if (std::string(c.focus).find('&') == std::string::npos) {
            EXPECT_TRUE(model::Challenge::isSuccess(s, challenge, c.focus, false)) << c.focus;
        }
    }
}

TEST(SavedValue, KindsAndSaturation) {
    // Fractions are cut, not rounded: 12.9 gives 12.
    EXPECT_EQ(model::SavedValue::int32(json(12.9)), 12);
    EXPECT_EQ(model::SavedValue::int32(json("5")), 5);
    EXPECT_EQ(model::SavedValue::int32(json("5x")), std::nullopt);
    EXPECT_EQ(model::SavedValue::int32(json(true)), std::nullopt);
    // One above the 32-bit maximum of 2147483647 is refused, not clamped; the minimum, tested
    // below, is still in range.
    EXPECT_EQ(model::SavedValue::int32(json(2147483648.0)), std::nullopt);
    EXPECT_EQ(model::SavedValue::int32(json(uint64_t{1} << 40)), std::nullopt);
    EXPECT_EQ(model::SavedValue::int32(json(-2147483648LL)), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(model::SavedValue::boolean(json("true")), true);
    // Kinds do not mix: a number is no flag, just as true is no number above, though the text
    // "true" is accepted.
    EXPECT_EQ(model::SavedValue::boolean(json(1)), std::nullopt);
    EXPECT_EQ(model::SavedValue::real(json("nan")), std::nullopt);
    // A text is a number only whole and in decimal: hexadecimal, infinities and overflows are not.
    for (const char* text : {"  12abc", "0x7fffffff", "0x1p3", "inf", "1e999", "", "-"})
        EXPECT_EQ(model::SavedValue::real(json(text)), std::nullopt) << text;
    // Blanks around a number are allowed; the "  12abc" above fails for its trailing letters.
    EXPECT_EQ(model::SavedValue::int32(json(" 7 ")), 7);
    // Small enough for a double, unlike 1e999, but far outside 32 bits.
    EXPECT_EQ(model::SavedValue::int32(json("1e300")), std::nullopt);
    const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(model::SavedValue::saturatedAdd(max, 1), max);
    EXPECT_EQ(model::SavedValue::saturatedAdd(min, -1), min);
    EXPECT_EQ(model::SavedValue::saturatedAdd(max, max), max);
    EXPECT_EQ(model::SavedValue::saturatedAdd(5, -7), -2);
    // The second argument is wider than 32 bits and must be clamped after the sum. Cut to 32 bits
    // first, INT64_MAX would become -1.
    EXPECT_EQ(model::SavedValue::saturatedAdd(0, INT64_MAX), max);
}
