/*
 * Checks missions through the GameData lookups: their wording and special rules, how their
 * objectives judge the stored level statistics, and how completed objectives are reported and
 * counted. Tests put results into the profile with won() or by writing LevelStats, then ask the
 * mission again, since its answers follow the current record. A mission also remembers which
 * successes it has reported, so the reporting test takes another level for its second scenario.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "model/GameData.h"
#include "model/Mission.h"
#include "model/WorldData.h"
#include "model/objective/Challenge.h"
#include "model/objective/GoalsObjective.h"
#include "model/objective/OldGoalsObjective.h"
#include "model/objective/PerfectObjective.h"
#include "model/objective/SpecialObjective.h"
#include "model/rule/Rule.h"

using model::GameData;

namespace {
// The texts keep the order of the mission's objectives, so comparing the lists also pins which
// objective comes first, second and third.
std::vector<std::string> texts(const model::Mission& m) {
    std::vector<std::string> t;
    for (const auto& o : m.achievments()) t.push_back(o->description());
    return t;
}
}  // namespace

class Missions : public testsupport::ContentTest {};

TEST_F(Missions, StoryObjectivesAreWordedFromTheirChallenge) {
    // The steps between objectives differ by mission: mission 1 asks for 1, 2 and 3 goals, while
    // mission 40, the last one, asks for 1, 3 and 5.
    EXPECT_EQ(texts(*GameData::getMission(1)),
              (std::vector<std::string>{"Win with 1 goal", "Win with 2 goals", "Win with 3 goals"}));
    EXPECT_EQ(texts(*GameData::getMission(40)),
              (std::vector<std::string>{"Win with 1 goal", "Win with 3 goals", "Win with 5 goals"}));
    // "Win by" marks a challenge on the goal margin, "Win with" one on the number of goals scored.
    EXPECT_EQ(texts(*GameData::getMission(16)),
              (std::vector<std::string>{"Win by 1 goal", "Win by 2 goals", "Win by 3 goals"}));
    // Ids start at 1, and the lookups answer an id outside the table with null instead of
    // throwing: 0 and 41 for missions, 21 for special ones. Callers have to check before they
    // dereference.
    EXPECT_EQ(GameData::getMission(0), nullptr);
    EXPECT_EQ(GameData::getMission(41), nullptr);
    EXPECT_EQ(GameData::getSpecialMission(21), nullptr);
    EXPECT_EQ(GameData::getAlternativeMission(0), nullptr);
    // A story mission can be without a rule, so the result of specialRule() has to be tested
    // before it is dereferenced.
    EXPECT_FALSE(GameData::getMission(3)->specialRule());
    // The old missions are a plain list counted from 0, unlike the lookups by id, and their
    // wording starts in lower case.
    EXPECT_EQ(texts(*GameData::oldMissions()[0]),
              (std::vector<std::string>{"win by 1 goal", "win by 2 goals", "win by 3 goals"}));
}

TEST_F(Missions, HarderMissionsCarryTheirRules) {
    struct Case {
        model::Mission* m;
        std::string text;
    } cases[] = {{GameData::getAlternativeMission(1), "Win with 50% of possessions"},
                 {GameData::getAlternativeMission(2), "Win 3 - 0"},
                 {GameData::getAlternativeMission(3), "Win by 3 goals"},
                 {GameData::getAlternativeMission(18), "Win 5 - 0"},
                 {GameData::getAlternativeMission(5), "Golden goal!"},
                 {GameData::getSpecialMission(1), "Win scoring 5 goals"},
                 {GameData::getSpecialMission(9), "Win scoring 6 goals"},
                 {GameData::getSpecialMission(13), "Win with 50% of possessions"},
                 {GameData::getSpecialMission(20), "Golden goal!"}};
    // Alternative and special missions listed here have a single objective, where the story
    // missions above have three.
    for (const auto& c : cases) {
        // ASSERT stops the test here on a wrong count, so mainObjective() is not asked of a
        // mission that might have no objective.
        ASSERT_EQ(c.m->achievments().size(), 1u);
        EXPECT_EQ(c.m->mainObjective().description(), c.text);
        EXPECT_TRUE(c.m->specialRule());
    }
    // Golden goal: the first goal decides, a goalless full time loses.
    for (auto* m : {GameData::getAlternativeMission(5), GameData::getSpecialMission(20)}) {
        const auto& r = *m->specialRule();
        // The two halves differ in "time": the win is not tied to full time, the defeat is. With a
        // total of 1 in the lose half, a match that ends 0 - 0 is lost.
        EXPECT_EQ(r["win"]["condition"], 1);
        EXPECT_EQ(r["win"]["time"], false);
        EXPECT_EQ(r["lose"]["condition"], 1);
        EXPECT_EQ(r["lose"]["goals"]["total"], 1);
        EXPECT_EQ(r["lose"]["time"], true);
    }
    // The win half asks for 60% possession. The lose half carries moreLess -1, the same value that
    // makes a challenge ask for at most its total.
    const auto& possession = *GameData::getAlternativeMission(7)->specialRule();
    EXPECT_EQ(possession["win"]["possession"]["total"], 60);
    EXPECT_EQ(possession["lose"]["possession"]["moreLess"], -1);
    EXPECT_EQ(possession["lose"]["condition"], 2);
    const auto& scoring = *GameData::getSpecialMission(4)->specialRule();
    EXPECT_EQ(scoring["win"]["goals"]["total"], 6);
    EXPECT_EQ(scoring["lose"]["condition"], 0);
}

TEST_F(Missions, ChangesApplyOnlyToExistingEntriesOfTheSameKind) {
    // Each key is a path split at the underscores, so "win_goals_total" sets win, goals, total.
    // Only 4 and the description get through: "two" is text for a number, 1 is a number for a
    // boolean, 0.5 is a fraction for a whole number, and the last two paths do not exist in the
    // default.
    auto c = model::Challenge::modifyDefaultChallenge({{"win_goals_total", 4},
                                                       {"win_goals_gap", "two"},
                                                       {"win_goals_score", 1},
                                                       {"win_possession_total", 0.5},
                                                       {"a_b_c_d", 1},
                                                       {"win_nothing", 3},
                                                       {"description", "Win with %1 goal%2"}});
    EXPECT_EQ(c["win"]["goals"]["total"], 4);
    EXPECT_EQ(c["win"]["goals"]["gap"], 1);
    EXPECT_EQ(c["win"]["goals"]["score"], true);
    EXPECT_EQ(c["win"]["possession"]["total"], 1);
    // A path that is not in the default is dropped and must not create a new entry.
    EXPECT_FALSE(c["win"].contains("nothing"));
    EXPECT_EQ(c["description"], "Win with %1 goal%2");
    EXPECT_EQ(model::Rule::ruleCloned()["lose"]["timeLimit"], 0);
}

TEST_F(Missions, ObjectivesReadTheLevelStatistics) {
    auto* m = GameData::getMission(7);
    // Without a profile there are no statistics to judge.
    model::Cache::resetForTests();
    // The inner handler checks the message and throws again, because EXPECT_THROW has to see the
    // exception leave the block.
    EXPECT_THROW(
        {
            try {
                m->isSuccess();
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "can't fin level stats for level 7");
                throw;
            }
        },
        std::invalid_argument);
    // The profile is built here with no backing store, so statistics exist in memory from this
    // point on.
    model::Cache::instance().init(nullptr, FORMAT_VERSION);
    won(7, 2, 2);
    // The mission counts as a success although its third objective is still unmet, as the last
    // check of this group shows.
    EXPECT_TRUE(m->isSuccess());
    EXPECT_TRUE(GameData::areObjectivesCompleted(7));
    EXPECT_EQ(m->achievments()[1]->count(), 2);
    // Progress is the count over a fixed total of 3, not over the objective's own target: 2 of 3
    // here for the second objective.
    EXPECT_DOUBLE_EQ(m->achievments()[1]->progress(), 2.0 / 3);
    EXPECT_FALSE(m->achievments()[2]->isSuccess());

    // The alternative mission opens once all three have been seen met.
    EXPECT_EQ(GameData::getMission(7, true), m);
    // isPerfectUnlock() is what looks at the results and records the unlock, so it is called after
    // each new result. Two objectives out of three leave the lookup on the plain mission.
    m->isPerfectUnlock();
    EXPECT_EQ(GameData::getMission(7, true), m);
    won(7, 3, 3);
    m->isPerfectUnlock();
    EXPECT_EQ(GameData::getMission(7, true), GameData::getAlternativeMission(7));
    // The unlock is kept: a later result of 0 and 0 does not take it back.
    won(7, 0, 0);
    m->isPerfectUnlock();
    EXPECT_TRUE(m->perfectUnlock());

    // Perfect objectives read the results under the rule.
    auto* alt = GameData::getAlternativeMission(7);
    *user().getLevelStats(7) = model::LevelStats();
    // The plain possession of 90 is far above the 60 needed, so the failure at 59 proves that only
    // the perfect value is read. At exactly 60 the objective is met.
    user().getLevelStats(7)->setPossession(90);
    user().getLevelStats(7)->setPerfectPossession(59);
    EXPECT_FALSE(alt->isSuccess());
    user().getLevelStats(7)->setPerfectPossession(60);
    EXPECT_TRUE(GameData::areAlternateObjectivesCompleted(7));
}

TEST_F(Missions, JustCompletedFlagsReportEachObjectiveOnce) {
    auto* m = GameData::getMission(12);
    won(12, 2, 2);
    // Asking consumes the news: the flags are true for objectives met since the last call, so the
    // second call reports nothing and a caller must keep the first answer.
    EXPECT_EQ(m->objectivesJustCompleted(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(m->objectivesJustCompleted(), (std::vector<bool>{false, false, false}));
    won(12, 3, 3);
    EXPECT_EQ(m->objectivesJustCompleted(), (std::vector<bool>{false, false, true}));

    auto* other = GameData::getMission(13);
    won(13, 5, 5);
    // Saving the successes marks them as already reported and records the unlock too, so the flags
    // stay false although all three objectives are met.
    other->saveSuccessses();
    EXPECT_TRUE(other->perfectUnlock());
    EXPECT_EQ(other->objectivesJustCompleted(), (std::vector<bool>{false, false, false}));
}

TEST_F(Missions, CountsAndErrors) {
    const auto& russia = *model::WorldData::worlds()[0];
    // Ten levels with three objectives give 30, and the 40 story missions give 120. An unknown
    // kind such as 7 counts as 0 instead of failing.
    EXPECT_EQ(GameData::getAchievmentsCount(russia, GameData::ACHIEVMENT_TOTAL), 30);
    EXPECT_EQ(GameData::getAchievmentsCount(*model::WorldData::alternWorlds()[0], GameData::ACHIEVMENT_TOTAL),
              5);
    EXPECT_EQ(GameData::getAchievmentsCount(russia, 7), 0);
    EXPECT_EQ(GameData::getTotalAchievmentsCount(GameData::ACHIEVMENT_TOTAL), 120);
    EXPECT_EQ(GameData::getTotalAchievmentsCount(GameData::ACHIEVMENT_TOTAL, true), 20);
    // Nine levels meet one objective and level 4 meets all three, so the progress is 9 + 3 = 12.
    for (int level = 1; level <= 10; ++level) won(level, level == 4 ? 3 : 1, 1);
    EXPECT_EQ(GameData::getAchievmentsCount(russia, GameData::ACHIEVMENT_PROGRESS), 12);

    // Turns the expected exception into its text. Another exception type is not caught here and
    // fails the test.
    auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { GameData::areObjectivesCompleted(41); }), "can't find objectives for level 41");
    EXPECT_EQ(message([] { GameData::areAlternateObjectivesCompleted(0); }),
              "can't find objectives for step 0");
    EXPECT_EQ(message([] { GameData::areSpecialObjectivesCompleted(21); }),
              "can't find objectives for special step 21");
    // Objectives are owned through unique_ptr, so the list is filled in a loop and moved into the
    // mission; it cannot be copied or built from an initializer list.
    std::vector<std::unique_ptr<model::IObjective>> four;
    for (int i = 0; i < 4; ++i) four.push_back(std::make_unique<model::OldGoalsObjective>(1, 1));
    EXPECT_EQ(message([&] { model::Mission m(std::move(four)); }), "must have 3 achievments max");
}
