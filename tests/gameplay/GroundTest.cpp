/*
 * Builds a Ground inside the engine fixture and checks its measurements, goal events, walls,
 * drawing order, name tags and disposal. A test calls build() first, then adds players through
 * addPitchField(), and then either steps frames or calls the pitch directly. The ground owns its
 * players, but the driver's juggler and the collision checker refer to them too, so TearDown
 * unhooks them before the pitch goes. The last test reads field descriptors alone and needs no
 * engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "ai/Map.h"
#include "gameplay/EngineFixture.h"
#include "gameplay/Ground.h"
#include "model/FieldData.h"
#include "model/FieldsGameData.h"
#include "model/WorldCupTeamData.h"
#include "platform/tween/Tweener.h"

using gameplay::Ground;
using gameplay::Player;

namespace {
constexpr double PI = 3.141592653589793;
}

class GroundTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
    }
    void TearDown() override {
        // The pointer is null if a test never called build().
        if (ground) {
            // allPlayers() also lists players taken off the pitch, so they are unhooked here as
            // well. This has to precede the release of the ground, after which the pointers would
            // dangle.
            for (Player* p : ground->allPlayers()) {
                driver->juggler().remove(p);
                checker.removeObject(p);
            }
            ground->dispose();
        }
        // The ground was built on the fixture's ball, so it is destroyed before the base class
        // tears down.
        ground.reset();
        EngineTest::TearDown();
    }
    Ground& build(const model::FieldData& desc = model::FieldData("Test", "bg", "goal", "ico")) {
        // The map comes from ai::Map::factory(), which is what allows the tests to cast g.map() to
        // ai::Map*.
        ground = std::make_unique<Ground>(*ball, std::vector<gameplay::View*>{&marker}, desc, 4,
                                          ai::Map::factory());
        // The lambda reads the ground member at each call, so it follows the latest build() and
        // must not run once the ground has been reset.
        beforeCollisions = [this] { ground->update(); };
        return *ground;
    }
    // Returns a pointer the caller does not own. The player joins home or away, with the other
    // list as his opponents, before init() places him.
    gameplay::FieldPlayer* addPitchField(double x, double y, bool opponent = false) {
        auto record = enginetest::fieldRecord();
        auto fp = std::make_unique<gameplay::FieldPlayer>(
            0, gameplay::ViewFactory::fieldFigure(*record, opponent), gameplay::ViewFactory::playerShadow(),
            ball.get(), std::make_unique<gameplay::ShootController>(ball.get(), 1), *record);
        fp->teamates = opponent ? &away : &home;
        fp->opponents = opponent ? &home : &away;
        fp->teamates->push(fp.get());
        fp->init(x, y);
        // Ownership moves to the ground and fp is empty from here on, so the returned pointer is
        // used. The downcast holds because a FieldPlayer was just handed in.
        auto* p = static_cast<gameplay::FieldPlayer*>(ground->addPlayer(std::move(fp)));
        driver->juggler().add(p);
        return p;
    }
    // Declared before the ground, and so destroyed after it, because the ground is given this
    // marker's address.
    gameplay::View marker{gameplay::View::Kind::IMAGE, "player_selector0"};
    std::unique_ptr<Ground> ground;
};

TEST_F(GroundTest, BuiltFromTheDescriptor) {
    Ground& g = build();
    EXPECT_EQ(g.fieldWidth, 1370);
    EXPECT_EQ(g.fieldHeight, 2748);
    // The surround adds 320 on both sides: 1370 + 2 * 320 = 2010, and likewise 2748 + 640 = 3388.
    EXPECT_EQ(g.fullWidth, 2010);
    EXPECT_EQ(g.fullHeight, 3388);
    // Goal pictures four times 100 × 32; the boxes less the post margin 40 on each side.
    EXPECT_DOUBLE_EQ(g.upGoalBox().bounds.width, 400 - 80);
    EXPECT_DOUBLE_EQ(g.upGoalBox().bounds.height, 128 - 40);
    EXPECT_DOUBLE_EQ(g.upGoalBox().bounds.y + g.upGoalBox().bounds.height, 0);  // its bottom edge is the line
    EXPECT_DOUBLE_EQ(g.downGoalBox().bounds.y, 2748);
    // Goals are placed by their centre. Half of the 128 high picture is 64, so the upper one ends
    // at y 0, while the lower one begins 10 inside the pitch, at 2738.
    EXPECT_DOUBLE_EQ(g.upGoal()->y(), -64);
    EXPECT_DOUBLE_EQ(g.downGoal()->y(), 2748 - 10 + 64);
    EXPECT_DOUBLE_EQ(g.downGoal()->rotation(), PI);
    double r = ball->collisionRadius();
    // The box 320 wide is centred on the pitch, (1370 - 320) / 2 = 525, and the opening is
    // narrowed by half the ball's radius at each post.
    EXPECT_DOUBLE_EQ(g.body().left, 525 + r / 2);
    EXPECT_DOUBLE_EQ(g.body().right, 525 + 320 - r / 2);
    EXPECT_DOUBLE_EQ(g.body().left - g.body().borderx, 0);
    EXPECT_DOUBLE_EQ(g.body().right + g.body().borderx, 1370);
    EXPECT_DOUBLE_EQ(g.body().bordery, 0.7 * 88);
    EXPECT_DOUBLE_EQ(g.body().limit, 120);
    EXPECT_EQ(ball->fieldW, 1370);
    // The art starts beyond the surround by the descriptor's left and top, 140 and 240.
    EXPECT_DOUBLE_EQ(g.pitchArt()->x(), -320 - 140);
    EXPECT_DOUBLE_EQ(g.pitchArt()->y(), -320 - 240);
    EXPECT_DOUBLE_EQ(g.pitchArt()->rotation(), PI / 2);
    EXPECT_EQ(marker.x(), -1000);
    auto* map = static_cast<ai::Map*>(g.map());
    ASSERT_NE(map, nullptr);
    // Both counts fit cells of 50 with a partial last one: 1370 / 50 = 27.4 gives 28, and 2748 /
    // 50 = 54.96 gives 55.
    EXPECT_EQ(map->columns(), 28);
    EXPECT_EQ(map->rows(), 55);
    EXPECT_EQ(map->objCount(), 11);
    // The drawing order: art, decals, markers, ball shadow, goals, ball.
    EXPECT_EQ(g.drawIndex(g.pitchArt()), 0);
    EXPECT_EQ(g.drawIndex(g.grassLayer()), 1);
    EXPECT_EQ(g.drawIndex(&marker), 2);
    EXPECT_EQ(g.drawIndex(ball->shadowView()), 3);
    EXPECT_EQ(g.drawIndex(g.upGoal()), 4);
    EXPECT_EQ(g.drawIndex(&ball->view()), 6);
}

TEST_F(GroundTest, TheWorldCupPitch) {
    Ground& g = build(model::WorldCupTeamData::worldCupField());
    EXPECT_EQ(g.fullWidth, 2030 + 2 * 480);
    EXPECT_EQ(g.fullHeight, 4122 + 2 * 480);
    EXPECT_DOUBLE_EQ(g.upGoalBox().bounds.width, 400 - 40);
    EXPECT_DOUBLE_EQ(g.body().right + g.body().borderx, 2030);
    EXPECT_EQ(static_cast<ai::Map*>(g.map())->columns(), 41);
    EXPECT_EQ(static_cast<ai::Map*>(g.map())->rows(), 83);
}

TEST_F(GroundTest, ExactlyOneGoalEventPerReset) {
    Ground& g = build();
    auto* p = addPitchField(685, 1400);
    std::vector<const physic::Box*> goals;
    g.addEventListener(Ground::GOAL_SCORED_EVENT, [&](platform::Event& e) {
        // any_cast needs the exact stored type, so this names the non-const physic::Box* although
        // the list holds const pointers. Another type would throw.
        goals.push_back(std::any_cast<physic::Box*>(e.data()));
        EXPECT_TRUE(g.goalScored());
    });
    placeBall(685, 200);
    ball->shoot(0, -120000, 0);
    // The run continues long after the ball crosses the line, so an event repeated while it lies
    // in the net would be counted.
    for (int i = 0; i < 120; ++i) frames(1);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0], &g.upGoalBox());
    EXPECT_TRUE(ball->inGoal);
    // In the net, under the goal art; the back net sent it out again with 0.3 of its speed.
    EXPECT_LT(g.drawIndex(&ball->view()), g.drawIndex(g.upGoal()));
    EXPECT_GT(ball->velocity().y, 0);

    // The reset arms the goal event again and lifts the ball, with its shadow directly beneath,
    // back above the players.
    g.reset();
    EXPECT_FALSE(g.goalScored());
    EXPECT_GT(g.drawIndex(&ball->view()), g.drawIndex(&p->figure()));
    EXPECT_EQ(g.drawIndex(ball->shadowView()), g.drawIndex(&ball->view()) - 1);
    placeBall(685, 2500);
    ball->shoot(0, 120000, 0);
    for (int i = 0; i < 120; ++i) frames(1);
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[1], &g.downGoalBox());
}

TEST_F(GroundTest, PlayersAreSetBackFromOneSideAndOneEndWall) {
    Ground& g = build();
    // The spot is 3 from both the side wall and the end wall, less than the radius, so one frame
    // has to correct both axes.
    auto* p = addPitchField(3, 2745);
    double r = p->defaultBox().radius();
    frames(1);
    EXPECT_TRUE(p->collidedWallFlag() || p->position().x >= r);
    EXPECT_NEAR(p->position().x, r, 1e-9);
    EXPECT_NEAR(p->position().y, 2748 - r, 1e-9);

    // A keeper beyond a wall line is not the pitch's business.
    auto record = enginetest::keeperRecord();
    auto k =
        std::make_unique<gameplay::Keeper>(gameplay::ViewFactory::keeperFigure(*record, false),
                                           gameplay::ViewFactory::playerShadow(), ball.get(), *record, 1);
    k->initKeeper(685, 2750, 0);
    // The false keeps him out of wallTested(), so he stays 2 beyond the line at 2748.
    Player* keeper = g.addPlayer(std::move(k), false);
    g.update();
    EXPECT_EQ(keeper->position().y, 2750);
    EXPECT_EQ(g.wallTested().size(), 1u);
}

TEST_F(GroundTest, EmergencyIsAFastBall) {
    Ground& g = build();
    // The limit itself does not count as an emergency; the speed has to exceed 400 / 3.
    ball->velocity().set(400.0 / 3, 0);
    EXPECT_FALSE(g.emergency());
    ball->velocity().set(400.0 / 3 + 1e-9, 0);
    EXPECT_TRUE(g.emergency());
}

TEST_F(GroundTest, ARemovedPlayerStaysListedAndIsFreedWithThePitch) {
    Ground& g = build();
    auto* p = addPitchField(500, 500);
    auto* q = addPitchField(600, 600);
    g.removePlayer(p);
    EXPECT_EQ(g.drawIndex(&p->figure()), -1);
    EXPECT_EQ(g.wallTested(), std::vector<Player*>{q});
    EXPECT_EQ(g.allPlayers().size(), 2u);
    driver->juggler().remove(p);
    driver->juggler().remove(q);
    g.dispose();
    // dispose() only marks the players. Their memory lasts as long as the ground object, so p and
    // q can still be read.
    EXPECT_TRUE(p->disposed());
    EXPECT_TRUE(q->disposed());
    g.dispose();  // a second call changes nothing
    EXPECT_TRUE(g.displayList().empty());
}

TEST_F(GroundTest, NameTagsShrinkWhenAnOpponentIsNearTheBall) {
    Ground& g = build();
    auto* p = addPitchField(500, 500);
    auto* o = addPitchField(520, 510, true);
    ASSERT_NE(p->playerName(), nullptr);
    placeBall(540, 500);
    // No frame runs in this test, so the players are put on the map by hand. The opponent stands
    // about 22 from the ball.
    g.map()->registerObject(*p);
    g.map()->registerObject(*o);
    g.updateNames(100);
    EXPECT_TRUE(platform::Tweener::isTweening(p->playerName()));
    // Thirty steps of 1/60 make half a second, enough for the shrinking to finish.
    for (int i = 0; i < 30; ++i) platform::Tweener::instance().advanceTime(1.0 / 60);  // wall-clock time
    EXPECT_NEAR(p->playerName()->scaleX(), 0, 1e-9);
    // Far from the ball the crowd does not matter.
    placeBall(1000, 2000);
    g.updateNames(100);
    EXPECT_FALSE(platform::Tweener::isTweening(p->playerName()));
    g.resetNamesVisibility();
    EXPECT_EQ(p->playerName()->scaleX(), 1);

    // The map only counts when players were registered this frame.
    g.map()->setUpToDate(false);
    g.updateNames(100);
    EXPECT_FALSE(platform::Tweener::isTweening(p->playerName()));
}

TEST_F(GroundTest, TheContainersTransformedPlace) {
    Ground& g = build();
    g.x = 100;
    g.y = 0;
    g.rotation = PI / 2;
    const auto& t = g.transformed();
    // The position is turned back by the container's rotation: (100, 0) turned by -90 degrees is
    // (0, -100). The tolerance is there because the cosine of PI / 2 is not exactly 0 in doubles.
    EXPECT_NEAR(t.x, 0, 1e-9);
    EXPECT_NEAR(t.y, -100, 1e-9);
}

TEST(PitchDescriptor, DefaultsAndTheKeepersKickScale) {
    model::FieldData plain("Test", "bg", "goal", "ico");
    EXPECT_EQ(plain.postMargin, 40);
    EXPECT_EQ(plain.left, 140);
    EXPECT_EQ(plain.top, 240);
    EXPECT_EQ(plain.width + 2 * plain.fieldOffsetX, 2010);
    EXPECT_EQ(plain.height + 2 * plain.fieldOffsetY, 3388);
    // Each side gives its keeper the pitch height over the standard one as the scale of his kicks.
    auto scale = [](const model::FieldData& f) { return f.height / double(Ground::DEFAULT_HEIGHT); };
    EXPECT_EQ(scale(plain), 1);
    EXPECT_EQ(scale(model::WorldCupTeamData::worldCupField()), 1.5);
    // The expected value repeats the same division, 2778 over 2748, so exact equality holds.
    EXPECT_EQ(scale(model::FieldsGameData::getFieldDataByLevel(30)), 2778.0 / 2748);
}
