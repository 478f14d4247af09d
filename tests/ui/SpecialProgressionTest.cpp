/*
 * Checks the rules that turn results on the twenty special steps into recorded progress and world
 * rewards. Tests build a profile by meeting a number of a world's steps and saving the count, then
 * call record or reward and compare the session, the mission state and the saved data. Mission
 * state is held by GameData rather than the session, so it is reset around each test and again for
 * each fresh profile.
 */
#include <filesystem>

#include "model/GameData.h"
#include "model/Mission.h"
#include "model/ProfileFixture.h"
#include "model/SpecialLevelStats.h"
#include "model/WorldAltern.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"
#include "ui/SpecialProgression.h"

using model::GameData;
using model::UserSession;
using ui::SpecialProgression;

namespace {

class SpecialProgressionTest : public testsupport::ProfileStoreTest {
  protected:
    void TearDown() override {
        GameData::resetMissionsForTests();
        ProfileStoreTest::TearDown();
    }
    // May be called repeatedly in one test, as the reward rows do. Take the returned reference
    // anew each time, since every call starts another game.
    UserSession& freshProfile() {
        GameData::resetMissionsForTests();
        // The store's previous copy too: a row starts from nothing.
        for (const auto& e : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove_all(e.path());
        return startGame();
    }
    // Dereferences the lookup unchecked, so pass only the id of an existing world, 1 to 4 here.
    static const model::WorldAltern& world(int id) { return *model::WorldData::getAlternWorldByRef(id); }
    // Best results that meet any built-in step's objective.
    static void meetStep(UserSession& u, int step) {
        auto* s = u.getSpecialLevelStats(step);
        s->setPerfectGoals(9);
        s->setPerfectGoalsTotal(9);
        s->setPerfectPossession(90);
        s->setPerfectWin(true);
    }
    // `done` steps of the world met and counted in its saved progression.
    static void doSteps(UserSession& u, const model::WorldAltern& w, int done) {
        // startIndex is the number of the step before the world's first one: for world 2 it is 5,
        // so four done steps are 6 to 9.
        for (int k = 0; k < done; ++k) meetStep(u, w.startIndex + 1 + k);
        u.setStoryProgression(w);
    }
    static bool robotsLocked(UserSession& u) {
        const auto* robots = model::WorldCupTeamData::getTeamByBadge(model::WorldCupTeamData::rbBadge());
        // The team list is rebuilt from the session first, so that the lock read below reflects
        // its present state.
        u.popuplateWorldCupTeams();
        for (const auto& t : u.worldCupTeams())
            if (robots && t->id() == robots->id()) return t->locked();
        // A team that is not found counts as locked, so a row expecting the unlock fails instead
        // of passing by accident.
        return true;
    }
};

}  // namespace

TEST_F(SpecialProgressionTest, StepsWorldsAndLevels) {
    struct Case {
        int step, world, matchLevel, sessionLevel, missionIndex;
    };
    // This test opens no profile, so it loads the tables itself when nothing has done so yet.
    if (!GameData::initialised()) GameData::init();
    for (const Case& c :
         {Case{1, 1, 10, 12, 0}, Case{5, 1, 10, 20, 4}, Case{7, 2, 20, 34, 1}, Case{20, 4, 40, 80, 4}}) {
        const model::WorldAltern* w = SpecialProgression::worldOfStep(c.step);
        ASSERT_NE(w, nullptr) << c.step;
        EXPECT_EQ(w->worldId, c.world) << c.step;
        EXPECT_EQ(SpecialProgression::matchLevel(c.step), c.matchLevel) << c.step;
        // In these rows the session level is the match level plus twice the step: step 7 gives 20
        // + 14 = 34.
        EXPECT_EQ(SpecialProgression::sessionLevel(*w, c.step), c.sessionLevel) << c.step;
        EXPECT_EQ(SpecialProgression::missionIndex(*w, c.step), c.missionIndex) << c.step;
        EXPECT_EQ(w->missionsSpecial.at(static_cast<size_t>(c.missionIndex)),
                  GameData::getSpecialMission(c.step));
    }
    EXPECT_EQ(SpecialProgression::worldOfStep(0), nullptr);
    EXPECT_EQ(SpecialProgression::worldOfStep(21), nullptr);
}

TEST_F(SpecialProgressionTest,
       AWinRecordsTheStepAndTheMatchThatDoesTheFifthStepIsTheFirstToFindTheWorldDone) {
    UserSession& u = freshProfile();
    const model::WorldAltern& w2 = world(2);
    doSteps(u, w2, 4);  // steps 6 to 9
    ASSERT_EQ(SpecialProgression::doneSteps(u, w2), 4);

    // The braces hold goals scored, goals conceded, the value kept in the match list, and
    // possession as a fraction.
    EXPECT_FALSE(SpecialProgression::record(u, w2, 10, {0, 1, 0, 0.4}));
    EXPECT_FALSE(u.getSpecialLevelStats(10)->perfectWin()) << "a defeat records nothing";
    EXPECT_EQ(SpecialProgression::doneSteps(u, w2), 4);

    // Zeroed here so that only saves made by the winning record are counted.
    saves = 0;
    EXPECT_FALSE(SpecialProgression::record(u, w2, 10, {9, 0, 3, 0.7})) << "not done before this match";
    const auto* s = u.getSpecialLevelStats(10);
    EXPECT_TRUE(s->perfectWin());
    EXPECT_EQ(s->perfectGoals(), 9);
    EXPECT_EQ(s->perfectGoalsTotal(), 9);
    // The fraction 0.7 is stored as a percentage, 70.
    EXPECT_NEAR(s->perfectPossession(), 70, 1e-9);
    ASSERT_EQ(s->matchesCount(), 1);
    EXPECT_EQ(s->matches().back(), 3);
    EXPECT_TRUE(GameData::areSpecialObjectivesCompleted(10));
    EXPECT_EQ(SpecialProgression::doneSteps(u, w2), 5);
    EXPECT_GE(saves, 1);
    EXPECT_EQ(stored()["story_progression"]["special"][w2.label]["diamonds"], 5) << "the count is on disk";
    EXPECT_FALSE(GameData::getSpecialMission(10)->objectivesJustCompleted().empty());

    // The answer concerns the world and not this result, so even a 0-2 defeat returns true.
    EXPECT_TRUE(SpecialProgression::record(u, w2, 10, {0, 2, 0, 0.3})) << "every later match finds it done";
    EXPECT_TRUE(SpecialProgression::record(u, w2, 6, {1, 0, 3, 0.5}));
}

TEST_F(SpecialProgressionTest, TheRewardStepAgainstTheProfileBeforeAndAfter) {
    struct Row {
        const char* what;
        int world;
        int doneBefore;  // steps of the world met and counted before the reward step
        // The same question record answers: was the world complete before this match?
        bool alreadyDone;
        int32_t cash;
        bool creditPending;
        // after
        int32_t gpGained;  // pending coins included
        bool robotsUnlocked;
        // The world's reward alone: 10000 here goes with 10040 in gpGained when the 40 pending
        // coins are credited.
        int32_t gold;
    };
    constexpr int32_t PENDING = 40;
    // clang-format off
    const std::vector<Row> rows = {
        {"world 1 done now: Robotics joins the world cup", 1, 5, false, 2, true, PENDING, true, 0},
        {"world 2 done now: 10000 coins", 2, 5, false, 0, true, 10000 + PENDING, false, 10000},
        {"world 3 done now, lost: 20000 coins, pending dropped", 3, 5, false, 1, false, 20000, false, 20000},
        {"world 4 done now: 30000 coins", 4, 5, false, 3, true, 30000 + PENDING, false, 30000},
        {"world 2 done before: nothing again", 2, 5, true, 2, true, PENDING, false, 0},
        {"world 1 done before: no unlock again", 1, 5, true, 0, true, PENDING, false, 0},
        {"world 2 at four steps: no reward yet", 2, 4, false, 1, true, PENDING, false, 0},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        UserSession& u = freshProfile();
        const model::WorldAltern& w = world(r.world);
        doSteps(u, w, r.doneBefore);
        u.incrementTempGp(PENDING);
        // Copied before the reward, so the checks after the restart don't depend on the earlier
        // session.
        const int32_t gp = u.gp(), pp = u.pp();
        const bool lockedBefore = robotsLocked(u);

        auto got = SpecialProgression::reward(u, w, r.alreadyDone, r.cash, r.creditPending);

        EXPECT_EQ(got.cash, r.cash);
        EXPECT_EQ(got.gold, r.gold);
        EXPECT_EQ(got.team != nullptr, r.robotsUnlocked);
        EXPECT_EQ(u.gp(), gp + r.gpGained);
        // Cash is added in every row, whether or not the world pays its reward.
        EXPECT_EQ(u.pp(), pp + r.cash);
        EXPECT_EQ(u.tempGp(), 0) << "the pending coins are credited or dropped, never kept";
        // A game closed on the results screen finds the same on its next start.
        UserSession& next = startGame();
        EXPECT_EQ(next.gp(), gp + r.gpGained);
        EXPECT_EQ(next.pp(), pp + r.cash);
        // Without an unlock the lock must be as it was before the reward, whatever that was.
        EXPECT_EQ(robotsLocked(next), r.robotsUnlocked ? false : lockedBefore);
        EXPECT_EQ(SpecialProgression::doneSteps(next, w), r.doneBefore);
    }
}
