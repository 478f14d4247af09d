/*
 * Plays match results into a stored profile and checks what the story makes of them: which results
 * are kept, whether the user's level rises, what is saved, and where the player goes next. A table
 * drives the main test. For each row it builds a new profile, puts it in the wanted state, records
 * one match, then compares the level statistics, the store and the exit. The order matters because
 * the exit is worked out from the profile as the recording left it. A second test covers the
 * objectives reported as newly met, which depend on a baseline taken before the results change.
 */
#include <filesystem>
#include <functional>

#include "model/GameData.h"
#include "model/LevelStats.h"
#include "model/Mission.h"
#include "model/ProfileFixture.h"
#include "model/WorldData.h"
#include "ui/StoryProgression.h"

using model::GameData;
using model::UserSession;
using ui::StoryProgression;

namespace {

class StoryProgressionTest : public testsupport::ProfileStoreTest {
  protected:
    void TearDown() override {
        // Missions are held by GameData rather than by the profile, so state left by one test
        // would otherwise reach the next.
        GameData::resetMissionsForTests();
        ProfileStoreTest::TearDown();
    }
    UserSession& freshProfile() {
        GameData::resetMissionsForTests();
        // Must come before startGame(), or the new session could start from the profile the
        // previous row saved.
        std::filesystem::remove(storeFile());
        return startGame();
    }
};

// The objectives of the built-in levels read these best results: a won match meets the main one,
// a three-goal margin with five goals meets all three.
void meetMain(UserSession& u, int level) {
    auto* s = u.getLevelStats(level);
    // The value is the winning margin, not the goals scored; setGoalsTotal takes those. The max
    // keeps a better earlier result from being lowered.
    s->setGoals(std::max(s->goals(), 1));
    s->setGoalsTotal(std::max(s->goalsTotal(), 1));
    s->setWin(true);
}
void meetAll(UserSession& u, int level) {
    auto* s = u.getLevelStats(level);
    s->setGoals(3);
    s->setGoalsTotal(5);
    s->setWin(true);
}

struct Row {
    const char* what;
    unsigned userLevel;
    std::function<void(UserSession&)> before;
    int played;
    bool hard;
    StoryProgression::Result result;
    // after
    bool ruleFired;
    // The user's level after the match, which can stay put although the rule fired: level 10 won
    // with world 1 short of 25 expects 10.
    unsigned levelAfter;
    bool recorded;  // the played level's normal-side results changed
    bool perfectRecorded;
    StoryProgression::Exit exit;
    // In the table this equals levelAfter when the rule fired and the played level when it did
    // not: a replay of level 3 at user level 9 returns to 3.
    int exitLevel;
    bool openNextWorld;
};

}  // namespace

TEST_F(StoryProgressionTest, MatchEndsAgainstTheProfile) {
    using E = StoryProgression::Exit;
    auto nothing = [](UserSession&) {};
    // Nine levels with three objectives each give 27, past the 25 the refused row falls short of.
    // Level 10 is left out so that rows can decide whether it is won.
    auto world1Full = [](UserSession& u) {
        for (int l = 1; l <= 9; ++l) meetAll(u, l);
    };
    // Level 40 is included, so the rule can fire on a mere draw at level 35: the profile meets it,
    // not the match.
    auto world4Done = [](UserSession& u) {
        for (int l = 31; l <= 40; ++l) meetAll(u, l);
    };
    // clang-format off
    const std::vector<Row> rows = {
        // what, user level, before, played, hard, result {us, them, points, possession},
        // rule fired, level after, recorded, perfect recorded, exit, exit level, next world opens
        {"level 7 won 2-0 meets its main objective", 7, nothing, 7, false, {2, 0, 3, 0.6},
         true, 8, true, false, E::MAP, 8, false},
        {"level 7 lost 0-1", 7, nothing, 7, false, {0, 1, 0, 0.4},
         false, 7, false, false, E::MAP, 7, false},
        {"level 7 drawn 1-1", 7, nothing, 7, false, {1, 1, 1, 0.5},
         false, 7, false, false, E::MAP, 7, false},
        {"level 3 replayed at level 9, main met for the first time", 9, nothing, 3, false, {1, 0, 3, 0.5},
         false, 9, true, false, E::MAP, 3, false},
        {"level 7 won again after its main objective was met", 7, [](UserSession& u) { meetMain(u, 7); }, 7,
         false, {1, 0, 3, 0.5},
         false, 7, true, false, E::MAP, 7, false},
        {"level 10 won with world 1 short of 25: the profile refuses", 10, nothing, 10, false, {1, 0, 3, 0.5},
         true, 10, true, false, E::MAP, 10, false},
        {"world 1 at 27, level 10 not won, a lost level 4: rule b, refused", 10, world1Full, 4, false,
         {0, 2, 0, 0.5},
         true, 10, false, false, E::MAP, 10, false},
        {"world 1 at 27, level 10 won: the map of world 2", 10, world1Full, 10, false, {2, 1, 3, 0.5},
         true, 11, true, false, E::MAP, 11, false},
        {"hard mission open, normal replay won 5-0: nothing recorded", 9, [](UserSession& u) { meetAll(u, 5); },
         5, false, {5, 0, 3, 0.7},
         false, 9, false, false, E::MAP, 5, false},
        {"hard mission played and won", 9, [](UserSession& u) { meetAll(u, 5); }, 5, true, {2, 0, 3, 0.7},
         false, 9, false, true, E::MAP, 5, false},
        {"level 40, world 4 done, a draw at level 35: the last selector opens nothing", 40, world4Done, 35,
         false, {0, 0, 1, 0.5},
         true, 40, false, false, E::WORLD_SELECTOR, 40, false},
    };
    // clang-format on
    for (const Row& r : rows) {
        UserSession& u = freshProfile();
        u.setLevel(r.userLevel);
        r.before(u);
        // The map opens the Hard missions whose three objectives are met before a match is played.
        for (int l = 1; l <= GameData::MAX_LEVEL; ++l) GameData::getMission(l)->isPerfectUnlock();
        // A copy, since record() changes the live statistics that are read again below.
        const model::LevelStats before = *u.getLevelStats(r.played);
        const unsigned gamesBefore = u.level();
        (void)gamesBefore;
        // Cleared after the setup, so that only saves made from here on are counted.
        saves = 0;

        auto out = StoryProgression::record(u, r.played, r.hard, r.result);

        const model::LevelStats& s = *u.getLevelStats(r.played);
        EXPECT_EQ(out.ruleFired, r.ruleFired) << r.what;
        EXPECT_EQ(u.level(), r.levelAfter) << r.what;
        EXPECT_EQ(out.levelRose(), r.levelAfter > r.userLevel) << r.what;
        EXPECT_GE(saves, 1) << r.what << ": the match end saves the profile";
        EXPECT_EQ(s.matchesCount() != before.matchesCount(), r.recorded) << r.what;
        EXPECT_EQ(s.matchesPerfectCount() != before.matchesPerfectCount(), r.perfectRecorded) << r.what;
        if (r.recorded) {
            // For a 2-1 win the margin is 1 and the goals scored are 2.
            int d = r.result.userGoals - r.result.opponentGoals;
            // At least, not equal: the statistics hold best results, which may already be higher
            // than this match's.
            EXPECT_GE(s.goals(), d) << r.what;
            EXPECT_GE(s.goalsTotal(), r.result.userGoals) << r.what;
            EXPECT_TRUE(s.win()) << r.what;
            // The result carries a fraction and the statistics a percentage, so 0.6 is compared as
            // 60; the small tolerance absorbs floating-point rounding.
            EXPECT_GE(s.possession(), r.result.possession * 100 - 1e-9) << r.what;
            EXPECT_EQ(s.matches().back(), r.result.points) << r.what;
        } else {
            // Holds for a win too: the 5-0 normal replay leaves the earlier margin of 3.
            EXPECT_EQ(s.goals(), before.goals()) << r.what;
            EXPECT_EQ(s.win(), before.win()) << r.what;
        }
        if (r.perfectRecorded) {
            EXPECT_TRUE(s.perfectWin()) << r.what;
            // Exact, because the fresh profile has no earlier hard result that could be better.
            EXPECT_EQ(s.perfectGoals(), r.result.userGoals - r.result.opponentGoals) << r.what;
        }
        // What is on disk is what the next start reads.
        EXPECT_EQ(stored()["level"], r.levelAfter) << r.what;

        auto target = StoryProgression::exitAfter(u, r.played, out.ruleFired);
        EXPECT_EQ(target.exit, r.exit) << r.what;
        EXPECT_EQ(target.level, r.exitLevel) << r.what;
        EXPECT_EQ(target.openNextWorld, r.openNextWorld) << r.what;
    }
}

TEST_F(StoryProgressionTest, ObjectiveBaselineIsTakenBeforeTheResults) {
    UserSession& u = freshProfile();
    u.setLevel(7);
    model::Mission* m = GameData::getMission(7, true);
    StoryProgression::record(u, 7, false, {3, 0, 3, 0.5});
    // The results screen asks which objectives this match met: the baseline predates the match.
    auto just = m->objectivesJustCompleted();
    // Stops the test here, as indexing an empty list below would be undefined.
    ASSERT_FALSE(just.empty());
    EXPECT_TRUE(just[0]) << "the main objective was met by this very match";
    // Asking again gives a different answer, since the first call uses up the news; that is why
    // its result was kept in a local.
    EXPECT_FALSE(m->objectivesJustCompleted()[0]) << "and only once";
}
