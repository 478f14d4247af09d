/*
 * Checks the rules of an eight-team knockout cup: who sits where, how ties are simulated, what a
 * finished match writes, who gets the trophy and how a damaged bracket is cut back. A bracket is a
 * list of rounds; the first holds the draw, and a row in a later round holds the winner of a tie
 * with the score of that tie. Slots 2n and 2n+1 meet, the first at home, and the winner moves to
 * slot n. The fixture replaces the global random source, so simulated ties give known results, and
 * removes it after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ContentFixture.h"
#include "kw/utils/Random.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupTeamData.h"

using model::WorldCupBracket;
using model::WorldCupRow;
using Rounds = WorldCupBracket::Rounds;

namespace {

// Indexes into the team table. The ratings matter to the simulation cases: Italy has more stars
// than Russia, while Japan and Korea are level.
constexpr int32_t ITALY = 11, RUSSIA = 7, BRAZIL = 9, JAPAN = 12, KOREA = 13;

// The draw every case starts from: Brazil in slot 3.
const int32_t DRAWN[8] = {0, 2, 4, BRAZIL, ITALY, RUSSIA, 14, 16};

Rounds drawn() {
    // All rounds exist from the start and an empty one means not played yet, so the tests can
    // assign r[1] to r[3] directly.
    Rounds r(WorldCupBracket::ROUNDS);
    for (int32_t team : DRAWN) r[0].push_back(WorldCupRow::create(team, 0, 0));
    return r;
}

std::vector<int32_t> teamsOf(const std::vector<WorldCupRow>& round) {
    std::vector<int32_t> out;
    for (const auto& row : round) out.push_back(row.teamIndex());
    return out;
}

std::vector<std::string> scoresOf(const std::vector<WorldCupRow>& round) {
    std::vector<std::string> out;
    for (const auto& row : round) out.push_back(row.score());
    return out;
}

class Bracket : public testsupport::ContentTest {
  protected:
    // The random source and the trophies listener are global and may hold references to test
    // locals or to this fixture. Both are cleared here, or a later test could call into dead
    // objects.
    void TearDown() override {
        kw::Random::setSource(nullptr);
        model::WorldCupUserTeamData::setTrophiesListener(nullptr);
        ContentTest::TearDown();
    }
    // The draws of the simulated ties, in order; 0 once they run out (the home side wins 1-0).
    void script(std::vector<double> values) {
        draws.assign(values.begin(), values.end());
        kw::Random::setSource([this] {
            if (draws.empty()) return 0.0;
            double v = draws.front();
            draws.pop_front();
            return v;
        });
    }
    // Kept in the fixture so that a test can see whether the scripted values were used up.
    std::deque<double> draws;
};

}  // namespace

// Fills one bracket round by round and repeats the same questions, since the answers depend on
// which rounds are filled.
TEST_F(Bracket, EveryScreenReadsTheSameRoundSlotAndName) {
    Rounds empty(4);
    EXPECT_EQ(WorldCupBracket::currentRound(empty), 0);
    EXPECT_EQ(WorldCupBracket::lastFilledRound(empty), WorldCupBracket::NO_ROUND);
    EXPECT_EQ(WorldCupBracket::userSlot(empty, BRAZIL), WorldCupBracket::NO_SLOT);
    EXPECT_FALSE(WorldCupBracket::userPlays(empty, BRAZIL));
    EXPECT_EQ(WorldCupBracket::currentRound(Rounds{}), 0) << "no rounds at all reads as no draw";

    Rounds r = drawn();
    EXPECT_EQ(WorldCupBracket::currentRound(r), 1);
    EXPECT_EQ(WorldCupBracket::userSlot(r, BRAZIL), 3);
    // The two slots of a tie differ in their lowest bit: 3 meets 2, and 4 meets 5.
    EXPECT_EQ(WorldCupBracket::opponentSlot(3), 2);
    EXPECT_EQ(WorldCupBracket::opponentSlot(4), 5);
    EXPECT_TRUE(WorldCupBracket::userPlays(r, BRAZIL));
    EXPECT_FALSE(WorldCupBracket::userPlays(r, 1)) << "England was not drawn";
    EXPECT_FALSE(WorldCupBracket::userPlays(r, WorldCupRow::NO_TEAM));
    EXPECT_STREQ(WorldCupBracket::playedRoundName(r), "Quarter final");

    // The quarter final winners in tie order. Brazil moves from slot 3 to slot 1. Team 2 lost to
    // team 0 and has no slot any more, because the lookup reads the last filled round and not the
    // draw.
    r[1] = {WorldCupRow::create(0, 1, 0), WorldCupRow::create(BRAZIL, 1, 2), WorldCupRow::create(ITALY, 3, 0),
            WorldCupRow::create(16, 0, 2)};
    EXPECT_EQ(WorldCupBracket::userSlot(r, BRAZIL), 1);
    EXPECT_EQ(WorldCupBracket::userSlot(r, 2), WorldCupBracket::NO_SLOT) << "Germany is out";
    EXPECT_STREQ(WorldCupBracket::playedRoundName(r), "Semi final");
    r[2] = {WorldCupRow::create(BRAZIL, 0, 1), WorldCupRow::create(ITALY, 2, 1)};
    EXPECT_STREQ(WorldCupBracket::playedRoundName(r), "Final");
    EXPECT_TRUE(WorldCupBracket::userPlays(r, BRAZIL));
    r[3] = {WorldCupRow::create(ITALY, 0, 2)};
    // With the last round filled this is one past the last valid index, so a caller must rule it
    // out before using it to index the rounds.
    EXPECT_EQ(WorldCupBracket::currentRound(r), WorldCupBracket::ROUNDS);
    EXPECT_FALSE(WorldCupBracket::userPlays(r, BRAZIL)) << "the cup is over";
    EXPECT_FALSE(WorldCupBracket::userPlays(r, ITALY)) << "also for its winner";
    EXPECT_TRUE(WorldCupBracket::userWonCup(r, ITALY));
    EXPECT_FALSE(WorldCupBracket::userWonCup(r, BRAZIL));
    EXPECT_STREQ(WorldCupBracket::playedRoundName(r), "");

    // The table has 18 teams, 0 to 17; without the user's own, 17 remain in rising order.
    auto pool = WorldCupBracket::drawPool(BRAZIL);
    ASSERT_EQ(pool.size(), 17u);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), BRAZIL), 0);
    EXPECT_EQ(pool.front(), 0);
    EXPECT_EQ(pool.back(), 17) << "the last team of the table can be drawn";
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
}

TEST_F(Bracket, SimulatedTiesFollowTheStarRatings) {
    const auto& table = model::WorldCupTeamData::worldcupTeams();
    // One star of difference moves the home chance by a tenth. Italy is 0.71 stars ahead, so it
    // wins at home with 0.5 + 0.071 = 0.571, and Russia at home against Italy with 0.429.
    double p = 0.5 + (table[ITALY]->teamStars() - table[RUSSIA]->teamStars()) / 10;
    EXPECT_NEAR(p, 0.571, 1e-9);

    // The first draw picks the winner: below the home chance it is the home side. The second gives
    // the loser's goals, 0 to 5, and the third the margin, 1 to 5. With 0.5 and 0.5 the loser gets
    // 6 x 0.5 = 3 and the margin is 1 + 2, as 5 x 0.5 is rounded down, so a home win reads 6-3.
    struct Case {
        const char* what;
        int32_t home, away;
        std::vector<double> draws;
        int32_t winner;
        const char* score;
    } cases[] = {
        {"just below the home chance", ITALY, RUSSIA, {p - 1e-6, 0.0, 0.0}, ITALY, "1-0"},
        {"at the home chance", ITALY, RUSSIA, {p, 0.0, 0.0}, RUSSIA, "0-1"},
        {"the weaker at home", RUSSIA, ITALY, {0.428, 0.5, 0.5}, RUSSIA, "6-3"},
        {"the weaker at home loses", RUSSIA, ITALY, {0.43, 0.5, 0.5}, ITALY, "3-6"},
        {"equal stars, one chance in two", JAPAN, KOREA, {0.4999, 0.2, 0.1}, JAPAN, "2-1"},
        {"equal stars, the visitor", JAPAN, KOREA, {0.5, 0.2, 0.1}, KOREA, "1-2"},
        {"the highest draws", JAPAN, KOREA, {0.9999999, 0.9999999, 0.9999999}, KOREA, "5-10"},
    };
    for (const auto& c : cases) {
        script(c.draws);
        WorldCupRow row = WorldCupBracket::simulateTie(c.home, c.away);
        EXPECT_EQ(row.teamIndex(), c.winner) << c.what;
        EXPECT_EQ(row.score(), c.score) << c.what;
        EXPECT_TRUE(draws.empty()) << c.what << ": three draws per tie";
    }

    // Many draws: never level, the loser at most 5 and the winner one to five ahead.
    std::mt19937 engine(29);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    kw::Random::setSource([&] { return uniform(engine); });
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        WorldCupRow row = WorldCupBracket::simulateTie(ITALY, RUSSIA);
        unsigned home = 0, away = 0;
        ASSERT_EQ(std::sscanf(row.score().c_str(), "%u-%u", &home, &away), 2);
        bool homeWon = row.teamIndex() == ITALY;
        // The score reads home first, so the winner's goals stand on the left only after a home
        // win.
        unsigned winner = homeWon ? home : away, loser = homeWon ? away : home;
        ASSERT_TRUE(row.teamIndex() == ITALY || row.teamIndex() == RUSSIA);
        ASSERT_LE(loser, 5u);
        ASSERT_GE(winner, loser + 1);
        ASSERT_LE(winner, loser + 5);
        seen.insert(row.score());
    }
    // Six loser totals times five margins make 30 scores for a home win and 30 for an away win. A
    // given Russian win has a chance of about 0.429 / 30, or some 29 hits in 2000 ties, so a
    // missing score points to a wrong range.
    EXPECT_EQ(seen.size(), 60u) << "every score each side can win by shows up";
}

// Takes the user through three won rounds. The script is empty, so the home side wins the other
// ties 1-0 and the whole bracket is known beforehand.
TEST_F(Bracket, ATournamentFromQuarterFinalToTheTrophy) {
    auto& u = user();
    u.popuplateWorldCupTeams();
    u.setWorldCupSelectedTeam(BRAZIL);
    int checks = 0;
    model::WorldCupUserTeamData::setTrophiesListener([&](const model::WorldCupUserTeamData&) { ++checks; });
    // A reference and not a copy: grantTrophy(u) works on the profile, so the results written
    // through r must land there.
    auto& r = u.currentCupOpponents();
    r = drawn();
    script({});

    // Slot 3 is the visitor: a 1-2 win away reads home goals first.
    ASSERT_TRUE(WorldCupBracket::writeResult(r, 0, 3, 1, 2));
    // The simulated ties go to teams 0, ITALY and 14, and the user's own result lands in slot 3 /
    // 2 = 1.
    EXPECT_EQ(teamsOf(r[1]), (std::vector<int32_t>{0, BRAZIL, ITALY, 14}))
        << "tie order, the user's in its place";
    EXPECT_EQ(scoresOf(r[1]), (std::vector<std::string>{"1-0", "1-2", "1-0", "1-0"}));
    EXPECT_TRUE(r[2].empty()) << "a won tie writes its own round only";
    EXPECT_FALSE(WorldCupBracket::writeResult(r, 0, 3, 1, 2)) << "a tie is written once";
    EXPECT_EQ(r[1].size(), 4u);

    // Semi final from slot 1, won by a golden goal after a level ninety minutes.
    EXPECT_EQ(WorldCupBracket::userSlot(r, BRAZIL), 1);
    // In slot 1 the user visits team 0, so 2-3 is a win. The other semi final, Italy against team
    // 14, is simulated and ends 1-0.
    ASSERT_TRUE(WorldCupBracket::writeResult(r, 1, 1, 2, 3));
    EXPECT_EQ(teamsOf(r[2]), (std::vector<int32_t>{BRAZIL, ITALY}));
    EXPECT_EQ(r[2][0].score(), "2-3");
    EXPECT_FALSE(WorldCupBracket::grantTrophy(u)) << "no trophy before the final";

    // The final from the home slot.
    EXPECT_EQ(WorldCupBracket::userSlot(r, BRAZIL), 0);
    ASSERT_TRUE(WorldCupBracket::writeResult(r, 2, 0, 4, 1));
    EXPECT_EQ(teamsOf(r[3]), (std::vector<int32_t>{BRAZIL}));
    EXPECT_EQ(r[3][0].score(), "4-1");
    EXPECT_FALSE(WorldCupBracket::writeResult(r, 3, 0, 1, 0)) << "nothing is played after the final";
    EXPECT_TRUE(draws.empty());

    auto* mine = u.myWorldCupTeam();
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(WorldCupBracket::grantTrophy(u));
    EXPECT_EQ(mine->trophies(), 1);
    EXPECT_EQ(checks, 1) << "the cup achievements are checked";
    EXPECT_FALSE(WorldCupBracket::grantTrophy(u)) << "back from the trophies: the same bracket pays once";
    EXPECT_EQ(mine->trophies(), 1);
    EXPECT_EQ(u.worldCupTrophies()[BRAZIL], 1);

    // The next cup won with the same team pays its own trophy, up to ten.
    mine->setHasWon(false);
    mine->setTrophies(model::WorldCupUserTeamData::MAX_TROPHIES);
    // True is returned at the cap too, so it does not prove that the count grew.
    EXPECT_TRUE(WorldCupBracket::grantTrophy(u));
    EXPECT_EQ(mine->trophies(), model::WorldCupUserTeamData::MAX_TROPHIES);
}

// Once the user is out, writeResult() also simulates the rounds that remain, so a single call
// leaves a finished bracket. After a won tie it fills just the next round.
TEST_F(Bracket, ALostOrAbandonedTiePlaysTheCupToItsWinner) {
    // For an abandoned tie, home and away are the goals at the moment of leaving, and written is
    // the score after the penalty. In these cases the opponent ends three above the user's own
    // goals: 2-0 at home becomes 2-5, and 1-1 away becomes 4-1.
    struct Case {
        const char* what;
        int start, round, slot;  // the user's slot in the draw, then in the round played
        unsigned home, away;
        bool abandoned;
        const char* written;
    } cases[] = {
        {"lost a quarter final at home", 2, 0, 2, 0, 1, false, "0-1"},
        {"lost a quarter final away", 3, 0, 3, 2, 0, false, "2-0"},
        {"left at 2-0 up at home", 2, 0, 2, 2, 0, true, "2-5"},
        {"left at 2-0 up away", 3, 0, 3, 0, 2, true, "5-2"},
        {"left level in golden-goal time", 3, 0, 3, 1, 1, true, "4-1"},
        {"left before a goal", 2, 0, 2, 0, 0, true, "0-3"},
        {"lost the semi final", 3, 1, 1, 3, 2, false, "3-2"},
        {"lost the final", 3, 2, 0, 0, 1, false, "0-1"},
        {"a level score goes to the visitor", 2, 0, 2, 1, 1, false, "1-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rounds r = drawn();
        script({});
        int32_t me = DRAWN[c.start];
        // The rounds before, won by the user.
        for (int round = 0; round < c.round; ++round) {
            int slot = WorldCupBracket::userSlot(r, me);
            // The smallest win for the user: 1-0 from an even slot, 0-1 from an odd one. Brazil
            // goes from slot 3 to 1 and then to 0, the slots that the semi final and final cases
            // expect.
            ASSERT_TRUE(WorldCupBracket::writeResult(r, round, slot, slot % 2 ? 0 : 1, slot % 2 ? 1 : 0));
        }
        int slot = WorldCupBracket::userSlot(r, me);
        ASSERT_EQ(slot, c.slot);
        unsigned home = c.home, away = c.away;
        // The third argument is 1 when the user is the visitor. The changed score replaces the one
        // on the pitch before it is written.
        if (c.abandoned) std::tie(home, away) = WorldCupBracket::abandonedScore(home, away, slot % 2);
        ASSERT_TRUE(WorldCupBracket::writeResult(r, c.round, slot, home, away));

        // Rounds 1 to 3 must hold 4, 2 and 1 rows, whichever round the user went out in.
        for (int round = 1; round < WorldCupBracket::ROUNDS; ++round)
            ASSERT_EQ(r[static_cast<size_t>(round)].size(), WorldCupBracket::rowsIn(round)) << round;
        const auto& next = r[static_cast<size_t>(c.round + 1)];
        EXPECT_EQ(next[static_cast<size_t>(slot / 2)].score(), c.written);
        // The opponent must stand in the tie's place in the next round. In the 1-1 case the user
        // is at home in slot 2, so slot 3 goes through.
        EXPECT_EQ(next[static_cast<size_t>(slot / 2)].teamIndex(),
                  r[static_cast<size_t>(c.round)][static_cast<size_t>(WorldCupBracket::opponentSlot(slot))]
                      .teamIndex());
        EXPECT_EQ(WorldCupBracket::userSlot(r, me), WorldCupBracket::NO_SLOT);
        EXPECT_FALSE(WorldCupBracket::userPlays(r, me));
        EXPECT_FALSE(WorldCupBracket::userWonCup(r, me));
        EXPECT_FALSE(WorldCupBracket::mend(r)) << "what the match writes is a bracket the screens show";
    }

    // Through the profile: no trophy, and the main menu empties the finished cup.
    auto& u = user();
    u.popuplateWorldCupTeams();
    u.setWorldCupSelectedTeam(BRAZIL);
    u.currentCupOpponents() = drawn();
    script({});
    // Leaving at 0-2 as the visitor becomes 5-2 for the home side, so Brazil is out although it
    // was ahead.
    auto [home, away] = WorldCupBracket::abandonedScore(0, 2, 1);
    ASSERT_TRUE(WorldCupBracket::writeResult(u.currentCupOpponents(), 0, 3, home, away));
    EXPECT_FALSE(WorldCupBracket::grantTrophy(u));
    EXPECT_EQ(u.myWorldCupTeam()->trophies(), 0);
    u.resetWorldCupIfNeeded();
    EXPECT_EQ(u.worldCupSelectedTeam(), -1);
    EXPECT_EQ(WorldCupBracket::currentRound(u.currentCupOpponents()), 0);
}

TEST_F(Bracket, OnlyTheTieTheBracketWaitsForIsWritten) {
    Rounds r = drawn();
    // Compared at the end to show that the refused calls leave the bracket untouched.
    Rounds before = r;
    EXPECT_FALSE(WorldCupBracket::writeResult(r, 1, 0, 1, 0)) << "the semi finals are not set";
    EXPECT_FALSE(WorldCupBracket::writeResult(r, 0, 8, 1, 0)) << "no slot 8";
    EXPECT_FALSE(WorldCupBracket::writeResult(r, 0, -1, 1, 0));
    EXPECT_FALSE(WorldCupBracket::writeResult(r, -1, 0, 1, 0));
    Rounds empty(4);
    EXPECT_FALSE(WorldCupBracket::writeResult(empty, 0, 0, 1, 0)) << "nothing drawn yet";
    Rounds partial = drawn();
    // Seven rows are not a playable round, even though the tie in slots 0 and 1 is complete.
    partial[0].pop_back();
    EXPECT_FALSE(WorldCupBracket::writeResult(partial, 0, 0, 1, 0));
    Rounds stray = drawn();
    // Slot 5 belongs to another tie than the one being written. The call is still refused, because
    // writing one result also plays the other ties of the round.
    stray[0][5] = WorldCupRow{};
    EXPECT_FALSE(WorldCupBracket::writeResult(stray, 0, 0, 1, 0)) << "a row without a team is never played";
    Rounds gap = drawn();
    // Round 2 is filled while round 1 is empty, so a result written to round 1 would sit below
    // winners that did not come from it.
    gap[2] = {WorldCupRow::create(0, 1, 0), WorldCupRow::create(4, 1, 0)};
    EXPECT_FALSE(WorldCupBracket::writeResult(gap, 0, 0, 1, 0));
    EXPECT_EQ(r, before);
    EXPECT_TRUE(empty[1].empty());
}

// mend() keeps the leading rounds that fit together and drops the rest from the first bad one on.
// It also brings the list back to four rounds and returns whether it changed something.
TEST_F(Bracket, StoredBracketsAreCutBackToWhatTheScreensCanShow) {
    auto won = [] {
        Rounds r = drawn();
        r[1] = {WorldCupRow::create(0, 1, 0), WorldCupRow::create(BRAZIL, 1, 2),
                WorldCupRow::create(ITALY, 1, 0), WorldCupRow::create(16, 0, 1)};
        return r;
    };
    // A bad draw keeps 0 rounds and bad quarter final winners keep 1. Team 0 in r[1][2] is wrong,
    // for instance, because that place belongs to the winner of slots 4 and 5, Italy or Russia.
    struct Case {
        const char* what;
        std::function<void(Rounds&)> spoil;
        int keptRounds;
    } cases[] = {
        {"a sound bracket", [](Rounds&) {}, 2},
        {"a half-drawn first round", [](Rounds& r) { r[0].resize(2), r[1].clear(); }, 0},
        {"a team drawn twice", [](Rounds& r) { r[0][6] = WorldCupRow::create(0, 0, 0); }, 0},
        {"a row without a team", [](Rounds& r) { r[0][1] = WorldCupRow{}; }, 0},
        {"a winner from another tie", [](Rounds& r) { r[1][2] = WorldCupRow::create(0, 1, 0); }, 1},
        {"a winner that was never drawn", [](Rounds& r) { r[1][0] = WorldCupRow::create(17, 1, 0); }, 1},
        {"a round too long", [](Rounds& r) { r[1].push_back(WorldCupRow::create(0, 1, 0)); }, 1},
        {"a later round before an empty one",
         [](Rounds& r) {
             r[1].clear(), r[2] = {WorldCupRow::create(0, 1, 0), WorldCupRow::create(4, 1, 0)};
         },
         1},
        {"a fifth round", [](Rounds& r) { r.push_back({WorldCupRow::create(0, 1, 0)}); }, 2},
        {"two rounds only", [](Rounds& r) { r.resize(2); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rounds r = won();
        c.spoil(r);
        // Copied after the damage and before the repair, since mend() changes r in place.
        Rounds spoilt = r;
        bool cut = WorldCupBracket::mend(r);
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(WorldCupBracket::currentRound(r), c.keptRounds);
        for (int k = 0; k < c.keptRounds; ++k) EXPECT_EQ(r[k], spoilt[k]) << "kept rounds stay as they were";
        // A wrong number of rounds alone counts as a cut: the two-round list loses no row and
        // still gives true. The sound case is found by its text, so the label must match in both
        // places.
        EXPECT_EQ(cut, std::string(c.what) != "a sound bracket");
    }
}
