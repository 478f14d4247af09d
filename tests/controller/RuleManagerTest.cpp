/*
 * Checks how RuleManager judges a match under the rules found in the game content, how rule
 * definitions are put together, and which rule a new session receives. Most verdicts go through
 * judge(), which builds a session, its statistics and a manager for one moment of play and copies
 * the answer. The definition tests work on model::Rule alone. The last test needs
 * RuleManager::install() before it builds its sessions, since they obtain their manager while
 * being constructed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../model/ContentFixture.h"
#include "controller/RuleManager.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/rule/Rule.h"

using controller::RuleManager;
using model::GameData;
using model::GameSession;

namespace {

// NaN does not compare equal even to itself, so it has to be recognised with isnan, as judge()
// does.
constexpr double UNKNOWN = std::numeric_limits<double>::quiet_NaN();

// A moment of a match as a rule sees it: the match clock, the score and the user's possession.
struct Moment {
    // In milliseconds; full time is 120000 in the cases below, so 119000 is still play.
    uint32_t timer;
    uint32_t home, visitor;
    double possession = 0;  // percent; UNKNOWN: no statistics
    // Handed to isFinished as its last argument. When set, a level score at full time does not end
    // the match.
    bool finishOnGoal = false;
};

// A copy of the manager's three flags, so that a case can be compared as a whole.
struct Verdict {
    bool finished, win, outTime;
    bool operator==(const Verdict&) const = default;
};
// Lets a failed comparison print the flags by name.
std::ostream& operator<<(std::ostream& o, const Verdict& v) {
    return o << "{finished " << v.finished << ", win " << v.win << ", outTime " << v.outTime << "}";
}
constexpr Verdict PLAYING{false, false, false};
constexpr Verdict WON{true, true, false};
constexpr Verdict LOST{true, false, false};
// Full time came and neither the win nor the loss was reached. LOST differs in that the rule's own
// losing condition was met.
constexpr Verdict OUT_OF_TIME{true, false, true};

class Rules : public testsupport::ContentTest {
  protected:
    void TearDown() override {
        // Sessions share static state, which install() in the last test changes, so it is put back
        // after each test.
        GameSession::resetForTests();
        testsupport::ContentTest::TearDown();
    }
    // The verdict of a fresh manager of `rule` (none: the default rule) at `m`.
    Verdict judge(const std::optional<nlohmann::json>& rule, const Moment& m) {
        GameSession session(1, false, false);
        model::GameStats stats(session);
        auto team = stats.registerTeam({"user_k", "user_1"}, 1);
        session.timer = m.timer;
        session.scores() = {m.home, m.visitor};
        // Turns the percentage into playing time: 49 percent of 120000 ms is 58800 ms. Rounding
        // comes before the cast, which would otherwise cut a result such as 58799.99 down by one.
        // Only user_1 is given time here.
        stats.playerStats(team, "user_1")
            ->setPossessionTime(static_cast<int>(std::lround(m.possession * m.timer / 100)));
        RuleManager manager(session, rule);
        const auto& v =
            manager.isFinished(session, std::isnan(m.possession) ? nullptr : &stats, team, m.finishOnGoal);
        // The record belongs to the manager, which ends with this method, so the flags are
        // returned by value.
        return {v.finished, v.win, v.outTime};
    }
};

}  // namespace

TEST_F(Rules, TheContentsShapesOfRuleJudgeTheMatch) {
    auto possession50 = GameData::getAlternativeMission(1)->specialRule();
    auto perfect3 = GameData::getAlternativeMission(2)->specialRule();
    auto gap3 = GameData::getAlternativeMission(3)->specialRule();
    auto golden = GameData::getAlternativeMission(5)->specialRule();
    auto scoring5 = GameData::getSpecialMission(1)->specialRule();
    // A mission without a rule would reach judge() as "none" and be judged by the default rule, so
    // its cases would test the wrong thing. The test stops here instead.
    ASSERT_TRUE(possession50 && perfect3 && gap3 && golden && scoring5);
    // Wins are looked at before losses: in the gap rule 4-1 is both a lead of three and a conceded
    // goal, and it counts as won. At 3-1 the lead is two, so the conceded goal would decide. A
    // possession rule needs the lead as well, so 60 percent in a draw is neither won nor lost and
    // runs out of time.
    struct Case {
        const char* what;
        std::optional<nlohmann::json> rule;
        Moment at;
        Verdict expected;
    } cases[] = {
        // Possession 50: nothing before full time; then lead and possession win, too little loses.
        {"possession, first half", possession50, {60000, 2, 0, 70}, PLAYING},
        {"possession, won", possession50, {120000, 1, 0, 55}, WON},
        {"possession, exactly enough", possession50, {120000, 1, 0, 50}, WON},
        {"possession, too little", possession50, {120000, 1, 0, 49}, LOST},
        {"possession, a draw", possession50, {120000, 0, 0, 60}, OUT_OF_TIME},
        {"possession, a deficit", possession50, {120000, 0, 1, 60}, OUT_OF_TIME},
        {"possession unknown fails both ways", possession50, {120000, 1, 0, UNKNOWN}, OUT_OF_TIME},
        // Perfect 3-0: decided by the score the moment it happens.
        {"perfect, 3-0", perfect3, {30000, 3, 0}, WON},
        {"perfect, 2-0", perfect3, {30000, 2, 0}, PLAYING},
        {"perfect, conceded", perfect3, {30000, 0, 1}, LOST},
        {"perfect, 3-1", perfect3, {30000, 3, 1}, LOST},
        {"perfect, full time", perfect3, {120000, 2, 0}, OUT_OF_TIME},
        // Gap 3: a three-goal lead wins at once, a conceded goal loses at once.
        {"gap, 3-0 early", gap3, {50000, 3, 0}, WON},
        {"gap, conceded", gap3, {50000, 1, 1}, LOST},
        {"gap, 1-0 at full time", gap3, {120000, 1, 0}, OUT_OF_TIME},
        {"gap, both reached: a win", gap3, {120000, 4, 1}, WON},
        // Golden goal: the first goal decides; a goalless full time loses.
        {"golden, scored", golden, {10000, 1, 0}, WON},
        {"golden, conceded", golden, {10000, 0, 1}, LOST},
        {"golden, goalless", golden, {120000, 0, 0}, LOST},
        {"golden, goalless first half", golden, {60000, 0, 0}, PLAYING},
        // Scoring 5: only at full time, and never lost.
        {"scoring, enough", scoring5, {120000, 5, 2}, WON},
        {"scoring, too few", scoring5, {120000, 4, 0}, OUT_OF_TIME},
        {"scoring, before full time", scoring5, {60000, 6, 0}, PLAYING},
        {"scoring, beaten", scoring5, {120000, 0, 3}, OUT_OF_TIME},
        // The default rule: a lead at full time.
        {"default, goalless", std::nullopt, {120000, 0, 0}, OUT_OF_TIME},
        {"default, 119 s", std::nullopt, {119000, 1, 0}, PLAYING},
        {"default, lead", std::nullopt, {120000, 1, 0}, WON},
        {"default, ends on a goal", std::nullopt, {120000, 0, 0, 0, true}, PLAYING},
    };
    for (const auto& c : cases) EXPECT_EQ(judge(c.rule, c.at), c.expected) << c.what;
}

TEST_F(Rules, OneVerdictRecordIsRewrittenAtEveryJudgement) {
    GameSession session(1, false, false);
    RuleManager manager(session, GameData::getAlternativeMission(5)->specialRule());
    session.timer = 1000;
    // Taken by reference on purpose. The golden-goal rule is decided by goals here, so no
    // statistics are passed.
    const auto& first = manager.isFinished(session, nullptr, 0, false);
    EXPECT_FALSE(first.finished);
    session.scores() = {0, 1};
    const auto& second = manager.isFinished(session, nullptr, 0, false);
    // Both references name the same record, so the conceded goal also changes what was read
    // through the first one. A caller that needs an earlier verdict must copy it before judging
    // again.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.finished);
    EXPECT_FALSE(first.win);
}

TEST_F(Rules, DefinitionsTakeOnlyValuesOfTheirKind) {
    // The underscores in a key give the path into the nested definition: win_goals_total sets
    // total under goals under win. The expected object is built by hand from a fresh clone of the
    // default rule.
    auto changed = model::Rule::modifyDefaultRule({{"win_condition", 3}, {"win_goals_total", 5}});
    auto expected = model::Rule::ruleCloned();
    expected["win"]["condition"] = 3;
    expected["win"]["goals"]["total"] = 5;
    EXPECT_EQ(changed, expected);

    // Two of these six entries are taken: the integer -1 and the text for the type. The others
    // leave the default alone: 50.5 is no integer, 0 is no boolean, "1" is no number, and an
    // unknown name is not added.
    auto d = model::Rule::modifyDefaultRule({{"lose_possession_moreLess", -1},
                                             {"win_possession_total", 50.5},
                                             {"win_time", 0},
                                             {"lose_condition", "1"},
                                             {"win_unknown", 4},
                                             {"type", "possession"}});
    model::Rule rule(d);
    const auto& r = rule.dataRule();
    EXPECT_TRUE(d["lose"]["possession"]["moreLess"].is_number_integer());
    EXPECT_EQ(r.lose.possession.moreLess, -1);
    // The default total of 100 is still there, neither 50.5 nor a rounded 50.
    EXPECT_EQ(r.win.possession.total, 100);
    EXPECT_TRUE(r.win.time);
    EXPECT_EQ(r.lose.condition, 0);
    EXPECT_FALSE(d["win"].contains("unknown"));
    EXPECT_EQ(r.type, "possession");
    EXPECT_EQ(d["description"], "Win the match.");

    // A definition short of entries keeps the default rule's values for them.
    model::Rule sparse(nlohmann::json{{"win", {{"condition", 1}}}});
    EXPECT_EQ(sparse.dataRule().win.condition, 1);
    EXPECT_EQ(sparse.dataRule().win.goals.total, model::Rule::DEFAULT_GOALS_TOTAL);
    EXPECT_EQ(sparse.dataRule().lose.condition, 0);
    EXPECT_EQ(sparse.dataRule().type, model::Rule::DEFAULT_TYPE);
    EXPECT_TRUE(sparse.dataRule().boosters.empty());
}

TEST_F(Rules, ARuleCarriesItsBoosters) {
    model::BoosterInfo freeze(model::BoosterInfo::TYPE_FREEZE, "FreezeBooster");
    freeze.asset = "freezeBooster";
    freeze.name = "freeze bomb";
    // One full descriptor, one plain text and one object that holds nothing but a type. The last
    // two are dropped without an error, which leaves a single booster.
    auto d = model::Rule::modifyDefaultRule(
        {{"boosters", nlohmann::json::array({freeze.toObject(), "not a descriptor", {{"type", 3}}})}});
    model::Rule rule(d);
    ASSERT_EQ(rule.dataRule().boosters.size(), 1u);
    const auto& b = rule.dataRule().boosters[0];
    EXPECT_EQ(b.type, 5);
    EXPECT_EQ(b.target, "FreezeBooster");
    EXPECT_EQ(b.asset, "freezeBooster");
    EXPECT_EQ(b.name, "freeze bomb");
    // Every definition of the content adds none.
    for (int level = 1; level <= GameData::MAX_LEVEL; ++level)
        EXPECT_TRUE(
            model::Rule(*GameData::getAlternativeMission(level)->specialRule()).dataRule().boosters.empty());
}

TEST_F(Rules, SessionsGetTheRuleOfTheirLevelOrStep) {
    RuleManager::install();
    // Reads the win condition to tell the rules apart. It gives -1 when the session's manager is
    // missing or of another class, so that failure cannot pass for a real condition.
    auto typeOf = [](GameSession& s) {
        auto* m = dynamic_cast<RuleManager*>(s.ruleManager());
        return m ? m->rule().dataRule().win.condition : -1;
    };
    // The golden-goal level before and after its alternative mission opens.
    GameSession locked(5, false, true, -1, true, false, nullptr, false, true);
    EXPECT_EQ(typeOf(locked), model::Rule::DEFAULT_CONDITION);
    won(5, 5, 5);
    // The answer is not used. This session and the next are built with the same arguments, so the
    // recorded win and this call are what separate the default rule from the golden goal.
    GameData::getMission(5)->isPerfectUnlock();
    GameSession open(5, false, true, -1, true, false, nullptr, false, true);
    EXPECT_EQ(typeOf(open), 1);
    // Level 5 again, now with its mission open, but without asking for a special rule: the default
    // applies.
    GameSession plain(5);
    EXPECT_EQ(typeOf(plain), model::Rule::DEFAULT_CONDITION);
    EXPECT_FALSE(plain.useSpecialRule());
    // Step 1 of the first special world (minimum level 10) is played at level 12.
    struct World : GameSession::IBonusWorld {
        int minimumLevel() const override { return 10; }
    } world;
    GameSession step(12, false, true, -1, true, false, nullptr, false, true, &world);
    auto* m = dynamic_cast<RuleManager*>(step.ruleManager());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rule().dataRule().win.goals.total, 5);
    // The manager must refer to the very session it was made for, not to a copy.
    EXPECT_EQ(&m->session(), &step);
}
