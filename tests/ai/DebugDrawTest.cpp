// The AI's developer drawings: nothing while their switches are off, and with a switch on the
// shapes its decisions name, in their colours.
#include <gtest/gtest.h>

#include <limits>

#include "ai/AIFixture.h"
#include "ai/Agent.h"
#include "ai/Map.h"
#include "controller/DebugOverlay.h"
#include "controller/cheats/CheatController.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"

namespace {

using controller::CheatController;

class DebugDrawTest : public aitest::AITest {
  protected:
    void SetUp() override {
        AITest::SetUp();
        controller::DebugOverlay::init();
    }
    // The overlay and the cheat switches are reached through static accessors, so what one test
    // sets would carry over into the next; both are reset here before the base fixture goes.
    void TearDown() override {
        CheatController::resetForTests();
        controller::DebugOverlay::resetForTests();
        AITest::TearDown();
    }
    static platform::VContainer& overlay() { return *controller::DebugOverlay::sprite(); }
    // The colour of drawing i, as straight 0xRRGGBB: its line's, else its fill's.
    static uint32_t colourOf(int i) {
        const auto* shape = dynamic_cast<const platform::VShape*>(overlay().getChildAt(i));
        // The sentinel has bits above the low 24, which the masked return below cannot produce, so
        // a missing or empty shape never matches an expected colour.
        if (!shape || shape->items().empty()) return 0xdeadbeef;
        const auto& item = shape->items().front();
        const auto& paint = item.stroke ? item.stroke->paint : *item.fill;
        return paint.color & 0xffffff;
    }
};

// As the weight to beat, this lets a mate through however heavy opponents make him, so marked and
// blocked lanes are still weighed.
constexpr double MAX = std::numeric_limits<double>::max();

TEST_F(DebugDrawTest, PassLanesAreDrawnByTheirStateOnlyWhileTheSwitchIsOn) {
    auto& me = addField({}, 685, 1400);
    auto& mate = addField({}, 885, 1000);
    ai::Agent agent(me, *ground);
    // Fatal on purpose: overlay() dereferences this pointer unchecked.
    ASSERT_NE(controller::DebugOverlay::sprite(), nullptr);
    agent.getPassWeight(mate, MAX);
    EXPECT_EQ(overlay().numChildren(), 0) << "off in the game";

    CheatController::instance().setSwitchForTests(CheatController::DEBUG_PLAYER_AI, true);
    agent.getPassWeight(mate, MAX);
    ASSERT_EQ(overlay().numChildren(), 1);
    EXPECT_EQ(colourOf(0), 0x00FF00u) << "a free lane";
    // The exact middle of the lane from (685, 1400) to (885, 1000), about 224 from either end and
    // so outside the marking and pressing reach of roughly 99: he blocks without doing either.
    auto& opponent = addField({}, 785, 1200, true);  // in the lane
    agent.getUnmarkedTeamate(MAX);
    ASSERT_EQ(overlay().numChildren(), 1) << "each search starts on a clear overlay";
    EXPECT_EQ(colourOf(0), 0xFF0000u) << "a blocked lane";
    // Only 10 from the mate, so marking now decides the colour.
    opponent.translate(885, 1010);  // at the mate's side
    agent.getUnmarkedTeamate(MAX);
    ASSERT_EQ(overlay().numChildren(), 1);
    EXPECT_EQ(colourOf(0), 0x0000FFu) << "a marked mate";
}

TEST_F(DebugDrawTest, TheTileMapDrawsItsRegistrationsAndClearsAtTwelve) {
    auto& walker = addField({}, 100, 100);
    ai::Map map(*ball, W, H, 11);
    // Registered while the switch is off, this one does not count towards the twelve.
    map.registerObject(walker);
    EXPECT_EQ(overlay().numChildren(), 0);
    CheatController::instance().setSwitchForTests(CheatController::DEBUG_PLAYER_AI_MAP, true);
    // Eleven registrations, x running from 160 to 760, stop one short of the clearing.
    for (int i = 1; i <= 11; ++i) {
        walker.translate(100 + 60 * i, 100);
        map.registerObject(walker);
    }
    ASSERT_EQ(overlay().numChildren(), 11);
    EXPECT_EQ(colourOf(0), 0xFFBBBBu);
    walker.translate(900, 100);
    map.registerObject(walker);
    // Zero rather than one: the twelfth drawing does not survive the clearing either.
    EXPECT_EQ(overlay().numChildren(), 0) << "the twelfth tile clears the overlay";
}

}  // namespace
