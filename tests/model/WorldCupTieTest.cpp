/*
 * Plays the user's ties in a World Cup bracket without a match: drawWith() fills the first round,
 * WorldCupTie::next() finds the user's open tie, and leave() writes its result and moves the
 * bracket on. The slot decides the side, even at home and odd away. Ties between other teams are
 * simulated from kw::Random, which the fixture pins so that the bracket comes out the same on each
 * run.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "kw/utils/Random.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupTie.h"

using model::WorldCupBracket;
using model::WorldCupRow;
using model::WorldCupTie;

namespace {

constexpr int32_t BRAZIL = 9;
const int32_t DRAWN[8] = {0, 2, 4, BRAZIL, 11, 7, 14, 16};

class CupTie : public testsupport::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Set after the base set-up and taken out before the base tear-down: the source is static
        // and would otherwise reach later tests.
        kw::Random::setSource([] { return 0.0; });  // simulated ties: the home side 1-0
    }
    void TearDown() override {
        kw::Random::setSource(nullptr);
        ContentTest::TearDown();
    }
    // The user's team drawn into `slot` of the first round.
    void drawWith(int32_t team, int slot) {
        auto& u = user();
        u.popuplateWorldCupTeams();
        u.setWorldCupSelectedTeam(team);
        // The same user is drawn again for each case, so the results of the case before have to
        // go.
        for (auto& round : u.currentCupOpponents()) round.clear();
        auto& first = u.currentCupOpponents()[0];
        std::vector<int32_t> others;
        for (int32_t t : DRAWN)
            if (t != team) others.push_back(t);
        // `o` moves on only where another team is placed. Brazil in slot 2 gives 0, 2, 9, 4, 11,
        // 7, 14, 16, so slot 3 holds its opponent 4.
        for (int s = 0, o = 0; s < 8; ++s)
            first.push_back(WorldCupRow::create(s == slot ? team : others[o++], 0, 0));
    }
};

}  // namespace

TEST_F(CupTie, TheSlotGivesTheSidesAndTheTeams) {
    EXPECT_FALSE(WorldCupTie::next(user()).has_value()) << "no cup drawn";
    struct Case {
        int slot;
        bool reverse;
        int32_t home, away;
    } cases[] = {{2, false, BRAZIL, 4}, {3, true, 4, BRAZIL}, {0, false, BRAZIL, 0}, {7, true, 16, BRAZIL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        drawWith(BRAZIL, c.slot);
        auto tie = WorldCupTie::next(user());
        ASSERT_TRUE(tie.has_value());
        EXPECT_EQ(tie->round(), 0);
        EXPECT_EQ(tie->slot(), c.slot);
        EXPECT_EQ(tie->reverse(), c.reverse);
        EXPECT_EQ(tie->userSide(), c.reverse ? 1 : 0);
        EXPECT_EQ(tie->opponentSide(), c.reverse ? 0 : 1);
        const auto* home = tie->homeTeam(user());
        const auto* away = tie->awayTeam(user());
        ASSERT_NE(home, nullptr);
        ASSERT_NE(away, nullptr);
        const auto* mine = user().myWorldCupTeam();
        EXPECT_EQ(c.reverse ? away : home, mine) << "the user plays with the own copy";
        const auto& table = model::WorldCupTeamData::worldcupTeams();
        const auto* other = c.reverse ? home : away;
        EXPECT_EQ(other, table[static_cast<size_t>(c.reverse ? c.home : c.away)].get())
            << "the opponent is the table's team";
        // The goals are given as home and away, the result is the user's: 2-1 counts as 1 at home
        // and as -1 when the user is away.
        EXPECT_EQ(tie->resultForUser(2, 1), c.reverse ? -1 : 1);
        EXPECT_EQ(tie->resultForUser(1, 1), 0);
    }
}

TEST_F(CupTie, LeavingWritesWhatTheMatchCameTo) {
    // A tie left before the final whistle counts as lost, with the opponent's goals set to the
    // user's plus three: 2-0 at home becomes 2-5, 1-1 away becomes 4-1.
    struct Case {
        const char* what;
        int slot;
        bool started, finalWhistle;
        unsigned home, away;
        bool written;
        const char* score;
        bool userGoesOn;
    } cases[] = {
        {"back on the pre-match screen", 2, false, false, 0, 0, false, "", true},
        {"won at home", 2, true, true, 2, 1, true, "2-1", true},
        {"won away", 3, true, true, 1, 3, true, "1-3", true},
        {"won by a golden goal", 3, true, true, 2, 3, true, "2-3", true},
        {"lost at home", 2, true, true, 0, 1, true, "0-1", false},
        {"quit two up at home", 2, true, false, 2, 0, true, "2-5", false},
        {"quit two up away", 3, true, false, 0, 2, true, "5-2", false},
        {"quit level in golden-goal time", 3, true, false, 1, 1, true, "4-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drawWith(BRAZIL, c.slot);
        auto before = user().currentCupOpponents();
        auto tie = WorldCupTie::next(user());
        ASSERT_TRUE(tie.has_value());
        EXPECT_EQ(tie->leave(user(), c.started, c.finalWhistle, c.home, c.away), c.written);
        const auto& rounds = user().currentCupOpponents();
        if (!c.written) {
            EXPECT_EQ(rounds, before) << "nothing written";
            continue;
        }
        // Slots 2 and 3 meet for slot 1 of the next round, and that row carries the score of the
        // tie whoever won.
        EXPECT_EQ(rounds[1][static_cast<size_t>(c.slot / 2)].score(), c.score);
        auto next = WorldCupTie::next(user());
        EXPECT_EQ(next.has_value(), c.userGoesOn);
        if (next) {
            EXPECT_EQ(next->round(), 1);
            EXPECT_EQ(next->slot(), c.slot / 2);
        } else {
            EXPECT_EQ(rounds[3].size(), 1u) << "a user who is out comes back to a finished cup";
        }
        EXPECT_FALSE(tie->leave(user(), true, true, 1, 0)) << "a tie is written once";
    }
}
