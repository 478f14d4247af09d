#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/PlayerAI.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"

using ai::PlayerAI;
using gameplay::Draw;
using gameplay::FieldPlayer;

// The brain's own operations on a bottom-side player: the own half is 1374 deep, the pitch 1370 wide.
class PlayerAITest : public aitest::AITest {};

// A post's sideways shift: the formation's width spread by 1.2 around the ball, never more than 200
// off the post.
TEST_F(PlayerAITest, APostShiftsWithTheBallSpreadAroundItWithinTwoHundredOfThePost) {
    struct Row {
        double post, ballX, x;
    };
    const Row rows[] = {
        {685, 685, 685},      // the middle post follows the ball exactly...
        {685, 800, 800},      //
        {685, 900, 885},      // ...until 200 off the post
        {685, 400, 485},      //
        {411, 685, 356.2},    // 0.3 of the width: 0.24 of it left of the ball
        {1096, 500, 993.2},   // 0.8 of the width: 0.36 of it right of the ball
        {274, 300, 74},       // held 200 off the post
        {1233, 1300, 1433},   // 0.9 of the width, and past the touchline: 200 off the post
        {1027.5, 685, 1096},  // 0.75 of the width: 0.3 of it right of the ball
    };
    auto& p = addField({}, 685, 1800);
    PlayerAI& brain = brainFor(p);
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}, 1, 0);
    for (const Row& r : rows) {
        placeBall(r.ballX, 1500);
        EXPECT_NEAR(brain.computeDeltaX(r.post, PlayerAI::POSX_MAX_MOVE), r.x, 1e-9)
            << "post " << r.post << ", ball " << r.ballX;
    }
    // The states pass 200; another bound holds the same way.
    placeBall(900, 1500);
    EXPECT_NEAR(brain.computeDeltaX(685, 50), 735, 1e-9);
}

TEST_F(PlayerAITest, YIsHeldBetweenTheAttackingAndTheDefendingPost) {
    auto& p = addField({}, 685, 1800);
    PlayerAI& brain = brainFor(p);
    // Attacking post at 687, defending post at 2473.2.
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, 1, 0);
    ASSERT_NEAR(brain.offensivePosition().y, 687, 1e-9);
    ASSERT_NEAR(brain.defensivePosition().y, 2473.2, 1e-9);
    EXPECT_NEAR(brain.limitY(1500), 1500, 1e-9);
    EXPECT_NEAR(brain.limitY(100), 687, 1e-9);
    EXPECT_NEAR(brain.limitY(2700), 2473.2, 1e-9);
    // Along the pitch toward the own goal for a positive coefficient: the top side's points up.
    EXPECT_NEAR(brain.computeDeltaY(0.5), 687, 1e-9);
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, -1, -1);
    EXPECT_NEAR(brain.computeDeltaY(0.5), -687, 1e-9);
}

// Two players swap posts with one carrier in turn, then one of them undoes it, then a reset.
TEST_F(PlayerAITest, SwappedPostsGoAroundTheCarrierAndAResetGivesEveryoneHisOwn) {
    auto& carrier = addField({}, 685, 1400);
    auto& first = addField({}, 400, 1500);
    auto& second = addField({}, 900, 1500);
    PlayerAI& c = brainFor(carrier);
    PlayerAI& a = brainFor(first);
    PlayerAI& b = brainFor(second);
    c.init(0.5, 0.3, {0.5, 0.2}, {0.5, 0.6}, 1, 0);
    a.init(0.2, 0.5, {0.2, 0.4}, {0.3, 0.7}, 1, 0);
    b.init(0.8, 0.5, {0.8, 0.4}, {0.7, 0.7}, 1, 0);
    const math::Vector2D cOff = c.offensivePosition(), cDef = c.defensivePosition(), cCoef = c.positionCoef();
    const math::Vector2D aOff = a.offensivePosition(), aDef = a.defensivePosition(), aCoef = a.positionCoef();
    const math::Vector2D bOff = b.offensivePosition();
    auto same = [](const math::Vector2D& u, const math::Vector2D& v) { return u.x == v.x && u.y == v.y; };
    placeBall(685, 1400);
    ball->setBallController(&carrier);

    a.permute(&c);
    EXPECT_TRUE(same(a.offensivePosition(), cOff));
    EXPECT_TRUE(same(a.defensivePosition(), cDef));
    EXPECT_TRUE(same(a.positionCoef(), cCoef));
    EXPECT_TRUE(same(c.offensivePosition(), aOff));
    EXPECT_TRUE(same(c.permutedOffensivePosition(), aOff));
    EXPECT_TRUE(same(c.permutedDefensivePosition(), aDef));
    EXPECT_EQ(a.permutedTarget, &carrier);

    // The second takes what the carrier hands over now: the first swapper's own posts.
    b.permute(&c);
    EXPECT_TRUE(same(b.offensivePosition(), aOff));
    EXPECT_TRUE(same(b.positionCoef(), aCoef));
    EXPECT_TRUE(same(c.permutedOffensivePosition(), bOff));
    EXPECT_EQ(b.permutedTarget, &carrier);

    // Swapping again while the carrier hands over his own posts undoes it on both sides.
    b.permute(&c);
    EXPECT_TRUE(same(b.offensivePosition(), bOff));
    EXPECT_TRUE(same(c.offensivePosition(), cOff));
    EXPECT_TRUE(same(c.permutedOffensivePosition(), cOff));
    EXPECT_EQ(b.permutedTarget, nullptr);
    b.permute(nullptr);
    EXPECT_EQ(b.permutedTarget, nullptr);

    // A reset hands everyone of the side his own posts back.
    a.permute(&c);
    ASSERT_FALSE(same(c.offensivePosition(), cOff));
    b.resetPositions();
    for (PlayerAI* brain : {&a, &b, &c}) {
        EXPECT_EQ(brain->permutedTarget, nullptr);
        EXPECT_TRUE(same(brain->offensivePosition(), brain->permutedOffensivePosition()));
    }
    EXPECT_TRUE(same(c.offensivePosition(), cOff));
    EXPECT_TRUE(same(c.defensivePosition(), cDef));
    EXPECT_TRUE(same(a.offensivePosition(), aOff));
    EXPECT_TRUE(same(a.positionCoef(), aCoef));
}

// The search for free space around a forward near the top goal: the 5 × 3 tiles from two left and one
// up of his tile (13, 6), free tiles counting only after the first one an opponent stands on, the
// nearest to the (jittered) attacking post winning.
TEST_F(PlayerAITest, TheFreeSpaceSearchTakesTheFreeTileNearestThePostPastTheFirstOpponent) {
    struct Row {
        const char* what;
        double opponentX, opponentY;  // on the window's first tile, or its last
        double jitter;                // every draw of the search
        double limit;
        bool found;
        double x, y;
    };
    const double NaN = std::nan("");
    const Row rows[] = {
        {"the post as it is", 575, 275, 0.5, NaN, true, 675, 375},
        {"the post jittered 50 left, the target 50 left of its tile", 575, 275, 0, NaN, true, 575, 375},
        {"the post jittered 49 right, the target 49 right of its tile", 575, 275, 0.99, NaN, true, 774, 375},
        {"a limit farther from the goal pulls the target back", 575, 275, 0.5, 900, true, 675, 900},
        {"a limit nearer the goal leaves it", 575, 275, 0.5, 200, true, 675, 375},
        {"the opponent on the last tile: nothing found", 775, 375, 0.5, NaN, false, 600, 1000},
    };
    auto& p = addField({}, 685, 300);
    auto& o = addField({}, 575, 275, true);
    PlayerAI& brain = brainFor(p);
    brain.init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, 1, 0);  // attacking post (685, 687)
    map().registerObject(p);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        o.init(r.opponentX, r.opponentY);
        map().registerObject(o);
        brain.clearUnmarkedTarget();
        draws->fixed[Draw::FREE_TILE] = r.jitter;
        EXPECT_EQ(brain.goToUnmarkedPosition(600, 1000, r.limit), r.found);
        EXPECT_NEAR(brain.destination().x, r.x, 1e-9);
        EXPECT_NEAR(brain.destination().y, r.y, 1e-9);
        if (r.found) {
            // The target stays until reached, its pulled-back y included: no new search meanwhile.
            draws->clear();
            EXPECT_TRUE(brain.goToUnmarkedPosition(600, 1000));
            EXPECT_TRUE(draws->log.empty());
            EXPECT_NEAR(brain.unmarkedTarget().y, r.y, 1e-9);
        }
    }
}

// The bar a free tile must beat starts at the player's distance to the goal centre plus 0.072 of the
// own half: 344 + 98.928 here. The best tile, (675, 375), lies 435.8 from a post at depth 0.59 and
// 449.5 from one at depth 0.6.
TEST_F(PlayerAITest, AFreeTileMustLieNearerThePostThanTheStartingBar) {
    auto& p = addField({}, 685, 300);
    auto& o = addField({}, 575, 275, true);
    PlayerAI& brain = brainFor(p);
    map().registerObject(p);
    map().registerObject(o);
    draws->fixed[Draw::FREE_TILE] = 0.5;
    for (auto [depth, found] : {std::pair{0.59, true}, std::pair{0.6, false}}) {
        brain.init(0.5, 0.5, {0.5, depth}, {0.5, 0.8}, 1, 0);
        brain.clearUnmarkedTarget();
        EXPECT_EQ(brain.goToUnmarkedPosition(600, 1000), found) << depth;
    }
}

// While a keeper holds the ball every field player walks back to his kick-off point, at once and by
// himself: the other states are reset and the brain adds no steering of its own.
TEST_F(PlayerAITest, WhileAKeeperHoldsTheBallHeWalksBackToHisKickOffPoint) {
    auto& p = addField({}, 900, 1600);
    PlayerAI& brain = brainFor(p);
    brain.init(0.25, 0.5, {0.25, 0.5}, {0.25, 0.8}, 1, 0);  // kick-off point (342.5, 2061)
    placeBall(685, 2700);
    ball->drop = false;
    brain.setDefence(nullptr, nullptr, nullptr);
    brain.update();
    EXPECT_NEAR(brain.destination().x, 342.5, 1e-9);
    EXPECT_NEAR(brain.destination().y, 2061, 1e-9);
    EXPECT_EQ(brain.motionStack().idx(), 0) << "steered at once";
    const double heading = std::atan2(-p.force.y, p.force.x);
    EXPECT_NEAR(heading, std::atan2(1600 - 2061, 342.5 - 900), 1e-9);
    // The ball dropped again: he defends it from his spot instead.
    ball->drop = true;
    brain.update();
    EXPECT_EQ(brain.motionStack().idx(), 1);
}
