#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ai/AIFixture.h"
#include "ai/PlayerAI.h"
#include "ai/playerstates/PlayerAIState.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"

using ai::PlayerAI;
using gameplay::Draw;
using gameplay::FieldPlayer;

// A bottom-side player whose team-mate holds the ball: formation depth 0.5, attacking post (685, 687),
// defending post (685, 2473.2); the own half is 1374 deep.
class OffensiveTeamHasBallTest : public aitest::AITest {
  protected:
    void SetUp() override {
        AITest::SetUp();
        me = &addField({}, 300, 1500);
        mate = &addField({}, 685, 1800);
        last = &addField({}, 100, 200, true);
        brain = &brainFor(*me);
        brainFor(*mate).init(0.5, 0.3, {0.5, 0.2}, {0.5, 0.6}, 1, 0);
        brain->init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, 1, 0);
    }
    // The mate holds the ball at (x, y); the last opponent defender stands at `lastY` (none: NaN).
    void mateHolds(double x, double y, double lastY = std::numeric_limits<double>::quiet_NaN()) {
        mate->init(x, y);
        placeBall(x, y);
        ball->setBallController(mate);
        if (!std::isnan(lastY)) last->init(100, lastY);
        brain->setDefence(std::isnan(lastY) ? nullptr : last, &none, &none);
    }
    const ai::Move& lastQueued() const { return brain->motionStack().at(brain->motionStack().idx() - 1); }

    FieldPlayer* me = nullptr;
    FieldPlayer* mate = nullptr;
    FieldPlayer* last = nullptr;
    PlayerAI* brain = nullptr;
    std::vector<FieldPlayer*> none;
};

// The support line lies 0.7 of the own half ahead of the ball, moved back by the formation depth, held
// between the posts; it never passes the last defender when he is behind both it and the ball.
TEST_F(OffensiveTeamHasBallTest, TheSupportLineLiesAheadOfTheBallBehindTheLastDefender) {
    struct Row {
        const char* what;
        double ballX, ballY, lastY, depth;
        double x, y;
    };
    const double NONE = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {"ahead of the ball", 685, 1800, NONE, 0.5, 685, 1525.2},
        {"the post shifted with the ball", 900, 1800, NONE, 0.5, 885, 1525.2},
        {"a forward post", 685, 1800, NONE, 0.2, 685, 1113},
        {"held at the attacking post", 685, 800, NONE, 0.5, 685, 687},
        {"the last defender behind the line: snapped to him", 685, 1800, 1600, 0.5, 685, 1600},
        {"the last defender past the line: no snap", 685, 1800, 1500, 0.5, 685, 1525.2},
        {"the last defender behind the ball: snapped back to him", 685, 1000, 1200, 0.5, 685, 1200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        brain->init(0.5, r.depth, {0.5, 0.5}, {0.5, 0.8}, 1, 0);
        me->init(300, 1500);
        mateHolds(r.ballX, r.ballY, r.lastY);
        brain->update();
        EXPECT_NEAR(brain->destination().x, r.x, 1e-9);
        EXPECT_NEAR(brain->destination().y, r.y, 1e-9);
        EXPECT_EQ(brain->motionStack().idx(), 0) << "steered at once, not queued";
    }
}

// The top side's line lies the same way toward its own attacked goal, the bottom one.
TEST_F(OffensiveTeamHasBallTest, TheTopSidesSupportLineLiesBelowTheBall) {
    auto& high = addField({}, 1000, 1200, true);
    auto& highMate = addField({}, 685, 948, true);
    const platform::Rectangle downGoal{525, H, 320, 88}, downShoot{365, H - 750, 640, 750};
    const platform::Rectangle topPenalty{365, 0, 640, 400};
    gameplay::PlayerToAI table;
    gameplay::MarkingTable marks;
    auto top = std::make_unique<PlayerAI>(high, downGoal, downShoot, *ground, 100, topHalf, topPenalty, table,
                                          true, marks);
    top->init(0.5, 0.5, {0.5, 0.5}, {0.5, 0.8}, -1, -1);  // posts: attacking 2061, defending 274.8
    placeBall(685, 948);
    ball->setBallController(&highMate);
    top->setDefence(nullptr, &none, &none);
    top->update();
    EXPECT_NEAR(top->destination().x, 685, 1e-9);
    EXPECT_NEAR(top->destination().y, 1222.8, 1e-9);
    top->dispose();
}

// A pass on its way to the player: he queues its point until he is there, or until a slow ball lies
// within two of his widths.
TEST_F(OffensiveTeamHasBallTest, AReceiverRunsToMeetThePassUntilItArrives) {
    mateHolds(685, 1800);
    ball->setBallController(nullptr);  // kicked: the mate is the last to touch it
    ball->translate(685, 1700);
    me->setPassDestination(500, 1400);
    brain->update();
    ASSERT_EQ(brain->motionStack().idx(), 1);
    EXPECT_EQ(lastQueued().x, 500);
    EXPECT_EQ(lastQueued().y, 1400);
    EXPECT_FALSE(std::isnan(me->passDestination().x));

    // The ball at rest, 1.9 widths off: the rally is over, he takes the support line.
    const double w = me->width;
    ball->translate(me->position().x + 1.9 * w, me->position().y);
    brain->update();
    EXPECT_TRUE(std::isnan(me->passDestination().x));
    EXPECT_EQ(brain->motionStack().idx(), 1) << "nothing queued";
    EXPECT_FALSE(std::isnan(brain->destination().x));

    // 2.1 widths off, the rally goes on.
    me->setPassDestination(500, 1400);
    ball->translate(me->position().x + 2.1 * w, me->position().y);
    brain->update();
    EXPECT_EQ(brain->motionStack().idx(), 2);
}

// Near the attacked goal (within a third of the own half, along the pitch) he looks for a free tile;
// farther out he never does.
TEST_F(OffensiveTeamHasBallTest, OnlyNearTheAttackedGoalDoesHeLookForAFreeTile) {
    draws->fixed[Draw::FREE_TILE] = 0.5;
    for (auto [y, search] : {std::pair{413.0, true}, std::pair{415.0, false}}) {
        SCOPED_TRACE(y);
        me->init(685, y);
        map().registerObject(*me);
        mateHolds(685, 1000);
        draws->clear();
        brain->update();
        bool drew = false;
        for (const auto& e : draws->log) drew = drew || e.why == Draw::FREE_TILE;
        EXPECT_EQ(drew, search);
    }
}

// Within three widths of the carrier and of his own spot, the player swaps posts with him.
TEST_F(OffensiveTeamHasBallTest, ACarrierWhoCrowdsHimOnHisSpotSwapsPostsWithHim) {
    PlayerAI& carrier = *dynamic_cast<PlayerAI*>(brainTable.get(mate));
    const math::Vector2D own = brain->offensivePosition(), theirs = carrier.offensivePosition();
    const double w = me->width;
    // Ball at (685, 1600): the spot is (685, 1325.2).
    me->init(685, 1325.2 + 2.9 * w);
    mateHolds(685, 1325.2 + 2.9 * w + 2.9 * w);
    mate->init(685, me->position().y + 2.9 * w);
    placeBall(685, 1600);
    ball->setBallController(mate);
    brain->update();
    EXPECT_EQ(brain->permutedTarget, mate);
    EXPECT_EQ(brain->offensivePosition().y, theirs.y);
    EXPECT_EQ(carrier.offensivePosition().y, own.y);
    brain->resetPositions();

    // 3.1 widths from his spot: no swap.
    me->init(685, 1325.2 + 3.1 * w);
    mate->init(685, me->position().y + 2.9 * w);
    brain->update();
    EXPECT_EQ(brain->permutedTarget, nullptr);
    EXPECT_EQ(brain->offensivePosition().y, own.y);
}
