/*
 * Tests the cup draw, which fills the first round of a bracket in timed steps. A draw is built
 * over a list of rounds and the user's team and picks the user's slot at once; each next() then
 * yields a candidate until done() is true, and a candidate that stays becomes the row of its slot.
 * The tests swap the global random source to spread or force the picks. The source must be set
 * before the draw is built, because the user's slot is already fixed by then.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "ContentFixture.h"
#include "kw/utils/Random.h"
#include "model/WorldCupDraw.h"

using model::WorldCupBracket;
using model::WorldCupDraw;
using model::WorldCupRow;

namespace {

constexpr int32_t BRAZIL = 9;

class CupDraw : public testsupport::ContentTest {
  protected:
    // The sources refer to locals of a test body, so the global one is reset before another test
    // can draw from it.
    void TearDown() override {
        kw::Random::setSource(nullptr);
        ContentTest::TearDown();
    }
    // Runs a whole draw; returns the time its steps take on the screen.
    static int runAll(WorldCupDraw& draw, std::vector<WorldCupDraw::Step>* steps = nullptr) {
        int ms = 0;
        while (!draw.done()) {
            auto step = draw.next();
            if (steps) steps->push_back(step);
            ms += WorldCupDraw::delayAfterMs(step);
        }
        return ms;
    }
};

}  // namespace

TEST_F(CupDraw, EightDifferentTeamsTheUserOnceAllLevel) {
    std::mt19937 engine(29);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    kw::Random::setSource([&] { return uniform(engine); });
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        WorldCupBracket::Rounds rounds(4);
        WorldCupDraw draw(rounds, BRAZIL);
        std::vector<WorldCupDraw::Step> steps;
        // Seven drawn slots at 450 ms and the user's at 100 ms make 3250 ms. The user's slot takes
        // a single step, as its team is already known.
        EXPECT_EQ(runAll(draw, &steps),
                  7 * (7 * WorldCupDraw::FLIP_MS + WorldCupDraw::NEXT_SLOT_MS) + WorldCupDraw::NEXT_SLOT_MS)
            << "450 ms a drawn slot, 100 ms the user's";
        ASSERT_EQ(steps.size(), 7u * WorldCupDraw::FLIPS_PER_SLOT + 1);

        const auto& first = rounds[0];
        ASSERT_EQ(first.size(), 8u);
        std::set<int32_t> teams;
        for (size_t s = 0; s < first.size(); ++s) {
            teams.insert(first[s].teamIndex());
            EXPECT_EQ(first[s].score(), "0-0");
            // Holds in both directions: the user's team stands in its own slot and in no other.
            EXPECT_EQ(first[s].teamIndex() == BRAZIL, static_cast<int>(s) == draw.userSlot());
        }
        EXPECT_EQ(teams.size(), 8u);
        EXPECT_FALSE(WorldCupBracket::mend(rounds)) << "a drawn round the screens can show";
        EXPECT_TRUE(WorldCupBracket::userPlays(rounds, BRAZIL));

        // Each slot's last candidate is the team it keeps; the flips before may repeat anyone.
        for (const auto& step : steps)
            if (step.stays) {
                EXPECT_EQ(first[static_cast<size_t>(step.slot)].teamIndex(), step.team);
            }
        auto after = draw.next();
        EXPECT_EQ(after.team, WorldCupRow::NO_TEAM);
        EXPECT_EQ(rounds[0].size(), 8u) << "a finished draw adds nothing";
    }
}

TEST_F(CupDraw, EverySlotCanTakeTheUserAndEveryTeamCanBeDrawn) {
    for (int slot = 0; slot < WorldCupDraw::SLOTS; ++slot) {
        bool first = true;
        // The user's slot first, then always the last team of the pool.
        kw::Random::setSource([&] {
            // Aims at the middle of the wanted eighth, away from rounding at its edges: slot 3
            // gives 3.5 / 8 = 0.4375.
            double v = first ? (slot + 0.5) / WorldCupDraw::SLOTS : 0.999999;
            first = false;
            return v;
        });
        WorldCupBracket::Rounds rounds(4);
        WorldCupDraw draw(rounds, BRAZIL);
        ASSERT_EQ(draw.userSlot(), slot);
        runAll(draw);
        std::vector<int32_t> drawn;
        for (const auto& row : rounds[0]) drawn.push_back(row.teamIndex());
        // A kept team leaves the pool, so the last entry falls from 17 to 11 over seven slots.
        // Brazil, 9, is not among them and goes in at its own slot.
        std::vector<int32_t> expected = {17, 16, 15, 14, 13, 12, 11};
        expected.insert(expected.begin() + slot, BRAZIL);
        EXPECT_EQ(drawn, expected) << "slot " << slot;
    }
    kw::Random::setSource([] { return 0.0; });
    WorldCupBracket::Rounds rounds(4);
    WorldCupDraw draw(rounds, 0);
    runAll(draw);
    EXPECT_EQ(rounds[0][0].teamIndex(), 0) << "slot 0 for the user";
    EXPECT_EQ(rounds[0][1].teamIndex(), 1) << "the first team of the pool";
}

TEST_F(CupDraw, NothingIsDrawnWithoutATeamOrOverADrawnRound) {
    // One value below the table, one just past its last team, 17, and one far outside.
    for (int32_t team : {-1, 18, 99}) {
        WorldCupBracket::Rounds rounds(4);
        WorldCupDraw draw(rounds, team);
        EXPECT_TRUE(draw.done()) << team;
        draw.next();
        EXPECT_TRUE(rounds[0].empty()) << team;
    }
    WorldCupBracket::Rounds rounds(4);
    // A single row is enough for the round to count as drawn; the draw neither completes nor
    // replaces it.
    rounds[0].push_back(WorldCupRow::create(3, 0, 0));
    WorldCupDraw over(rounds, BRAZIL);
    EXPECT_TRUE(over.done());
    over.next();
    EXPECT_EQ(rounds[0].size(), 1u);

    // A list without rounds is grown to four, so a caller need not size it first.
    WorldCupBracket::Rounds none;
    WorldCupDraw fromNothing(none, BRAZIL);
    runAll(fromNothing);
    EXPECT_EQ(none.size(), 4u);
    EXPECT_EQ(none[0].size(), 8u);
}
