/*
 * Checks how a challenge, a JSON definition with a key naming the test to apply, is built, judged
 * against stored best results, forced to succeed and turned into text. The objective classes add a
 * level to such a challenge and fetch that level's record from the profile. The plain kind judges
 * the ordinary bests, while the perfect and special kinds judge the results under the rule. Tables
 * of cases cover the judging and the wording, and the last test runs the objectives against real
 * profile records.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "model/ContentLinks.h"
#include "model/LevelStats.h"
#include "model/objective/Challenge.h"
#include "model/objective/GoalsObjective.h"
#include "model/objective/OldGoalsObjective.h"
#include "model/objective/PerfectObjective.h"
#include "model/objective/SpecialObjective.h"

using model::Challenge;
using model::LevelStats;

namespace {

// Best results of a level: the plain ones, and the perfect ones under the special rule.
LevelStats best(int goalsTotal, int goals, double possession, bool win, int perfectGoalsTotal = 0,
                int perfectGoals = 0, double perfectPossession = 0, bool perfectWin = false) {
    // The perfect values default to 0 and false, so a row that gives only plain bests must fail
    // when it is judged as perfect.
    LevelStats s;
    s.setGoalsTotal(goalsTotal);
    s.setGoals(goals);
    s.setPossession(possession);
    s.setWin(win);
    s.setPerfectGoalsTotal(perfectGoalsTotal);
    s.setPerfectGoals(perfectGoals);
    s.setPerfectPossession(perfectPossession);
    s.setPerfectWin(perfectWin);
    return s;
}

class Objectives : public testsupport::ContentTest {
  protected:
    // The translator is shared by the whole process, so it is removed even when a test stops
    // early. Otherwise later tests would see texts in angle brackets.
    void TearDown() override {
        model::ContentLinks::setTranslator(nullptr);
        testsupport::ContentTest::TearDown();
    }
};

}  // namespace

TEST_F(Objectives, ChallengesAreJudgedOnTheStoredBests) {
    // The values not named here keep their defaults, so this definition also serves the
    // "goals_score" and unknown-key rows.
    auto totalAndGap = Challenge::modifyDefaultChallenge({{"win_goals_total", 3}, {"win_goals_gap", 3}});
    // A moreLess of -1 turns the possession test into "at most"; without it the same total means
    // "at least".
    auto possessionAtMost =
        Challenge::modifyDefaultChallenge({{"win_possession_total", 55}, {"win_possession_moreLess", -1}});
    auto possessionAtLeast = Challenge::modifyDefaultChallenge({{"win_possession_total", 55}});
    // The minimum is judged on the goals scored, not on the margin: its rows pass with a total of
    // 2 and a margin of 0, and without a win.
    auto minimum = Challenge::modifyDefaultChallenge({{"win_goals_minimum", 2}});
    struct Case {
        const char* what;
        LevelStats stats;
        // A reference, so the challenges above must outlive the table; a temporary definition must
        // not be put in a row.
        const nlohmann::json& challenge;
        // Keys joined with & need both tests to pass: a total of 4 and a margin of 3 meet 3 and 3,
        // a margin of 2 does not. A key that names no known test is never met, alone or joined,
        // however good the results are.
        const char* key;
        bool perfect;
        bool met;
    } cases[] = {
        // The two bests may come from different matches.
        {"total and gap", best(4, 3, 0, true), totalAndGap, "goals_total&goals_gap", false, true},
        {"total, gap short", best(4, 2, 0, true), totalAndGap, "goals_total&goals_gap", false, false},
        {"joined with an unknown test", best(9, 9, 99, true), totalAndGap, "goals_total&tackle_success",
         false, false},
        {"unknown test", best(9, 9, 99, true), totalAndGap, "pass_success", false, false},
        {"at most 55, at 55", best(0, 0, 55, false), possessionAtMost, "possession_total", false, true},
        {"at most 55, at 56", best(0, 0, 56, false), possessionAtMost, "possession_total", false, false},
        {"at least 55, at 54.9", best(0, 0, 54.9, false), possessionAtLeast, "possession_total", false,
         false},
        {"won", best(0, 0, 0, true), totalAndGap, "goals_score", false, true},
        {"minimum", best(2, 0, 0, false), minimum, "goals_minimum", false, true},
        {"minimum short", best(1, 0, 0, false), minimum, "goals_minimum", false, false},
        // The perfect kind reads only the results under the rule.
        {"perfect total and gap", best(9, 9, 0, true, 3, 3), totalAndGap, "goals_total&goals_gap", true,
         true},
        {"perfect, plain bests only", best(9, 9, 99, true), totalAndGap, "goals_total&goals_gap", true,
         false},
        {"perfect possession", best(0, 0, 0, false, 0, 0, 40), possessionAtMost, "possession_total", true,
         true},
        {"perfect won", best(0, 0, 0, true), totalAndGap, "goals_score", true, false},
    };
    // The row's name is added to the message, since the loop would otherwise not show which case
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(Challenge::isSuccess(c.stats, c.challenge, c.key, c.perfect), c.met) << c.what;
}

TEST_F(Objectives, ForcingASuccessMeetsThePlainTest) {
    auto possession =
        Challenge::modifyDefaultChallenge({{"win_possession_total", 55}, {"win_possession_moreLess", -1}});
    // A possession of 80 breaks the "at most 55" limit, so forcing has to lower it: the value
    // becomes 54, one inside the limit.
    LevelStats s = best(0, 0, 80, false);
    // The record is changed in place and returned by reference, so no copy is made and the
    // caller's own statistics are overwritten.
    EXPECT_EQ(&Challenge::forceSuccessFor("possession_total", possession, s), &s);
    EXPECT_EQ(s.possession(), 54);
    EXPECT_TRUE(s.win());
    EXPECT_TRUE(Challenge::isSuccess(s, possession, "possession_total", false));

    auto totalAndGap = Challenge::modifyDefaultChallenge({{"win_goals_total", 3}, {"win_goals_gap", 3}});
    // A joined key is not split when forcing: both goal bests stay at 1 and only the win is set.
    LevelStats joined = best(1, 1, 0, false);
    Challenge::forceSuccessFor("goals_total&goals_gap", totalAndGap, joined);
    EXPECT_EQ(joined.goalsTotal(), 1);
    EXPECT_EQ(joined.goals(), 1);
    EXPECT_TRUE(joined.win());

    // Forced one key at a time, each goal value is raised to its own target of 3.
    LevelStats gap = best(0, 0, 0, false);
    Challenge::forceSuccessFor("goals_gap", totalAndGap, gap);
    Challenge::forceSuccessFor("goals_total", totalAndGap, gap);
    EXPECT_EQ(gap.goals(), 3);
    EXPECT_EQ(gap.goalsTotal(), 3);
}

TEST_F(Objectives, DefinitionsStartFromTheirDefaults) {
    // The default definition has a possession total of 1, whereas createChallenge() below fills in
    // DEFAULT_POSSESSION_TOTAL. The two starting points are not interchangeable.
    auto cloned = Challenge::challengeCloned();
    EXPECT_EQ(cloned["type"], "default_challenge");
    EXPECT_EQ(cloned["win"]["possession"]["total"], 1);
    EXPECT_EQ(cloned["description"], "Win the match.");
    // A fraction never replaces a whole number.
    EXPECT_EQ(
        Challenge::modifyDefaultChallenge({{"win_possession_total", 50.5}})["win"]["possession"]["total"], 1);
    // The key given becomes the type of the definition, in place of "default_challenge".
    auto made = Challenge::createChallenge("goals_gap");
    EXPECT_EQ(made["type"], "goals_gap");
    EXPECT_EQ(made["win"]["possession"]["total"], Challenge::DEFAULT_POSSESSION_TOTAL);
    EXPECT_EQ(made["win"]["goals"],
              (nlohmann::json{{"total", 1}, {"minimum", 1}, {"gap", 1}, {"score", true}}));
    // The 60 and -1 set the possession total and its direction. The objective must keep the
    // definition it is given, so the -1 is still there afterwards.
    auto custom = Challenge::createChallenge("possession_total", 2, 1, 1, false, 60, -1, 1, 1, "Custom");
    model::GoalsObjective o(3, "possession_total", custom);
    EXPECT_EQ(o.challenge()["win"]["possession"]["moreLess"], -1);
    EXPECT_EQ(o.challenge()["type"], "possession_total");
}

TEST_F(Objectives, DescriptionsAreFilledFromTheChallenge) {
    // Builds a definition that differs from the default in one value and in its text, so a row
    // shows which value the wording reads.
    auto with = [](const char* key, const nlohmann::json& value, const char* text) {
        return Challenge::modifyDefaultChallenge({{key, value}, {"description", text}});
    };
    using model::GoalsObjective;
    using model::PerfectObjective;
    using model::SpecialObjective;
    struct Case {
        // The text is stored, not the objective, because the objectives in the rows are
        // temporaries. %1 stands for the number and %2 for the plural ending: "Win with %1 goal%2"
        // becomes "Win with 1 goal" or "Win with 3 goals".
        std::string shown;
        const char* expected;
    } cases[] = {
        {GoalsObjective(1, "goals_total", with("win_goals_total", 1, GoalsObjective::WIN_WITH_GOAL))
             .description(),
         "Win with 1 goal"},
        {GoalsObjective(1, "goals_total", with("win_goals_total", 3, GoalsObjective::WIN_WITH_GOAL))
             .description(),
         "Win with 3 goals"},
        {GoalsObjective(1, "goals_gap", with("win_goals_gap", 2, GoalsObjective::WIN_BY_GOAL)).description(),
         "Win by 2 goals"},
        // "score" reads the total; the default key's text takes no number.
        {GoalsObjective(1, "goals_score", with("win_goals_total", 2, "Score %1 goal%2 to win")).description(),
         "Score 2 goals to win"},
        {GoalsObjective(1).description(), "Win the match."},
        {PerfectObjective(1, "goals_total&goals_gap",
                          with("win_goals_gap", 4, PerfectObjective::WIN_SCORE_PERFECT))
             .description(),
         "Win 4 - 0"},
        {PerfectObjective(1, "possession_total",
                          with("win_possession_total", 60, PerfectObjective::WIN_WITH_POSSESSION))
             .description(),
         "Win with 60% of possessions"},
        {PerfectObjective(1, "goals_gap", with("win_goals_gap", 3, GoalsObjective::WIN_BY_GOAL))
             .description(),
         "Win by 3 goals"},
        {PerfectObjective(1, "goals_score", with("win_goals_total", 1, PerfectObjective::WIN_GOLDEN_GOAL))
             .description(),
         "Golden goal!"},
        {PerfectObjective(1, "goals_score", with("win_goals_total", 2, "Win with %1")).description(),
         "Win with %1"},
        {SpecialObjective(1, "goals_total", with("win_goals_total", 6, SpecialObjective::WIN_SCORING_GOAL))
             .description(),
         "Win scoring 6 goals"},
        {SpecialObjective(1, "goals_total", with("win_goals_total", 1, SpecialObjective::WIN_SCORING_GOAL))
             .description(),
         "Win scoring 1 goal"},
        {PerfectObjective(1, "goals_total", with("win_goals_total", 6, SpecialObjective::WIN_SCORING_GOAL))
             .description(),
         "Win scoring %1 goal%2"},
        // A challenge keyed as the default shows its text as it stands.
        {GoalsObjective(1, "default_challenge", with("win_goals_total", 6, GoalsObjective::WIN_WITH_GOAL))
             .description(),
         "Win with %1 goal%2"},
    };
    // The perfect and special kinds fill only texts they know. "Win with %1" keeps its marker
    // under the perfect kind, and the scoring text is filled by the special kind but left as it
    // stands by the perfect one.
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);

    // Texts go through the catalogue, except an id the perfect kinds do not know.
    model::ContentLinks::setTranslator([](const std::string& id) { return "<" + id + ">"; });
    // The angle brackets show which texts went through the translator; the filled number must
    // survive the translation.
    EXPECT_EQ(
        GoalsObjective(1, "goals_gap", with("win_goals_gap", 2, GoalsObjective::WIN_BY_GOAL)).description(),
        "<Win by 2 goals>");
    EXPECT_EQ(
        PerfectObjective(1, "goals_score", with("win_goals_total", 1, PerfectObjective::WIN_GOLDEN_GOAL))
            .description(),
        "<Golden goal!>");
    EXPECT_EQ(PerfectObjective(1, "goals_score", with("win_goals_total", 1, "Another text")).description(),
              "Another text");
    // This constructor takes the goals first and the level second, the reverse of the other
    // objectives, which start with the level.
    EXPECT_EQ(model::OldGoalsObjective(2, 1).description(), "<win by 2 goals>");
}

TEST_F(Objectives, ValuesReadThePlainBestMargin) {
    *user().getLevelStats(4) = best(5, 2, 0, true, 9, 9, 0, true);
    // Assigning through the base reference replaces just the LevelStats part of the special
    // record.
    static_cast<LevelStats&>(*user().getSpecialLevelStats(4)) = best(0, 1, 0, false, 6, 6, 0, true);
    // With a target of 6, the plain kind fails on its total of 5, the perfect kind passes on 9 and
    // the special kind passes on exactly 6 from its own record.
    auto six = Challenge::modifyDefaultChallenge({{"win_goals_total", 6}});
    model::GoalsObjective plain(4, "goals_total", six);
    model::PerfectObjective perfect(4, "goals_total", six);
    model::SpecialObjective special(4, "goals_total", six);
    EXPECT_FALSE(plain.isSuccess());
    EXPECT_TRUE(perfect.isSuccess());
    EXPECT_TRUE(special.isSuccess());
    // Judging and counting read different fields. The count is the plain margin for all three
    // kinds, so the perfect objective shows 2 and not 9, and the special one shows 1 and not 6.
    EXPECT_EQ(plain.count(), 2);
    EXPECT_EQ(perfect.count(), 2);
    EXPECT_EQ(special.count(), 1);
    EXPECT_EQ(special.total(), 3);
    // The margin of 1 is divided by the fixed total of 3, not by the target of 6.
    EXPECT_DOUBLE_EQ(special.progress(), 1.0 / 3);
    EXPECT_EQ(special.teamOpponentLevel(), model::SpecialObjective::NO_OPPONENT_LEVEL);

    // The previous format's objective reads the previous record, which falls back to the current one.
    model::OldGoalsObjective old(3, 4);
    // Three goals are asked for on level 4, whose margin is 2, so the progress is 2 / 3 and the
    // objective is not met.
    EXPECT_EQ(old.count(), 2);
    EXPECT_DOUBLE_EQ(old.progress(), 2.0 / 3);
    EXPECT_FALSE(old.isSuccess());

    // A level outside the profile's records.
    model::GoalsObjective outside(41, "goals_total", six);
    EXPECT_THROW(outside.isSuccess(), std::invalid_argument);
    try {
        // Special level 4 has a record and does not throw, so the exception checked below comes
        // from level 21.
        special.isSuccess();
        model::SpecialObjective(21).count();
        // Reached only when nothing was thrown; without it a missing exception would pass
        // unnoticed.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "can't fin level stats for level 21");
    }
}
