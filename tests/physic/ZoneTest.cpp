#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physic/collision/Zone.h"

using math::Vector2D;
using physic::Zone;

namespace {

// A ball that only reports where it is and writes down the bounces it is asked for.
class FakeBall : public physic::IBoundaryBall {
  public:
    Vector2D pos, vel;
    double h = 0;
    double r = 8;
    std::vector<std::string> calls;

    Vector2D& boundaryPosition() override { return pos; }
    const Vector2D& boundaryVelocity() const override { return vel; }
    double height() const override { return h; }
    double collisionRadius() const override { return r; }
    void bounceV(double ratio, double wall, double bias) override { log("V", ratio, wall, bias); }
    void bounceH(double ratio, double wall, double bias) override { log("H", ratio, wall, bias); }
    void bounceZ(double ceil) override {
        if (h > ceil) h = ceil;
        calls.push_back("Z");
    }

  private:
    void log(const char* kind, double ratio, double wall, double bias) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s %.2f %.2f %.2f", kind, ratio, wall, bias);
        calls.emplace_back(buf);
    }
};

// The standard pitch as the pitch builds its zone: a 320 × 88 goal box, ball radius 8.
struct StandardZone {
    FakeBall ball;
    Zone zone{529, 0, 312, 2748, 529, 88};
    StandardZone() {
        zone.limit = 120;
        zone.registerBall(ball);
    }
    int test(double x, double y, double vx, double vy, double h = 0) {
        ball.pos.set(x, y);
        ball.vel.set(vx, vy);
        ball.h = h;
        ball.calls.clear();
        return zone.testCircle();
    }
};

}  // namespace

TEST(Zone, GoalLinesPostsAndCrossbar) {
    // rad is a quarter of the ball's radius: 2; the band runs 529..841, the walls at 0 and 1370.
    struct Case {
        const char* what;
        double x, y, vx, vy, h;
        int score;
        const char* bounce;  // "" for none
    };
    const Case cases[] = {
        {"ground ball in the mouth, just over the top line", 685, -1.01, 0, -100, 0, 1, ""},
        {"ground ball exactly half a rad over the top line", 685, -1, 0, -100, 0, 0, ""},
        {"ground ball over the bottom line", 685, 2749.01, 0, 100, 0, 2, ""},
        {"ground ball exactly half a rad over the bottom line", 685, 2749, 0, 100, 0, 0, ""},
        {"ground ball beside the mouth meets the board", 300, 1, 0, -100, 0, 0, "H 0.40 0.00 -0.00"},
        {"within rad of the right post", 840, -1.5, 0, -100, 0, 0, "H 0.40 0.00 -0.00"},
        {"within rad of the left post", 530, -1.5, 0, -100, 0, 0, "H 0.40 0.00 -0.00"},
        {"high ball (zy 150) over the line, not yet at the back board", 685, -100, 0, -100, 10, 0, ""},
        {"high ball reaches the board behind the goal", 685, -148, 0, -100, 10, 0, "H 0.40 0.00 -150.00"},
        {"ball exactly at the crossbar: neither goal nor bounce", 685, -130, 0, -100, 8, 0, ""},
        {"ball just under the crossbar scores", 685, -130, 0, -100, 7.9, 1, ""},
        {"high ball at the bottom end rebounds the same way", 685, 2748 + 148, 0, 100, 10, 0,
         "H -0.40 2748.00 150.00"},
    };
    for (const auto& c : cases) {
        StandardZone z;
        EXPECT_EQ(z.test(c.x, c.y, c.vx, c.vy, c.h), c.score) << c.what;
        std::vector<std::string> want;
        if (*c.bounce) want.push_back(c.bounce);
        EXPECT_EQ(z.ball.calls, want) << c.what;
    }
}

TEST(Zone, WallsAreTestedOnTheSideTheBallMovesTo) {
    StandardZone z;
    // Left wall at x = 0: bounced when x - rad < -zx.
    z.test(1.9, 1000, -100, 0);
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"V 0.40 0.00 -0.00"});
    z.test(2.1, 1000, -100, 0);
    EXPECT_TRUE(z.ball.calls.empty());
    // In the air the threshold moves out by 8 per unit of height.
    z.test(-15, 1000, -100, 0, 2);
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"V 0.40 0.00 -16.00"});
    z.test(1369, 1000, 100, 0);
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"V -0.40 1370.00 0.00"});
    // A ball at rest checks the bottom end and the right wall only.
    z.test(1, 1000, 0, 0);
    EXPECT_TRUE(z.ball.calls.empty());
    z.test(1369, 1000, 0, 0);
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"V -0.40 1370.00 0.00"});
    // The booster's ratio reaches the ball as given.
    z.zone.WALL_BOUNCE = 1.5;
    z.test(1, 1000, -100, 0);
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"V 1.50 0.00 -0.00"});
}

TEST(Zone, FixNudgesSlowBallsOffWallsAndLines) {
    StandardZone z;
    auto fix = [&](double x, double y, double vx, double vy) {
        z.ball.pos.set(x, y);
        z.ball.vel.set(vx, vy);
        z.zone.fix();
        return z.ball.pos;
    };
    Vector2D p = fix(685, 2, 0, -50);  // inside the mouth, on the top line, not scored
    EXPECT_EQ(p.x, 685);
    EXPECT_EQ(p.y, 5);
    p = fix(1, 1000, 0, 0);
    EXPECT_EQ(p.x, 4);
    p = fix(1369, 2747, 1, 1);
    EXPECT_EQ(p.x, 1366);
    EXPECT_EQ(p.y, 2744);
    p = fix(1, 1, 50, 50);  // fast on both axes: left alone
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 1);
}

// Players are held 14.8 units off each wall: a ball at rest nearer two walls than that lies where
// none of them reaches it, and two players pushing for it stood still in the corner for good.
TEST(Zone, ABallAtRestRollsOutOfACornerNoPlayerReaches) {
    StandardZone z;
    z.zone.cornerReach = 14.8;
    struct Case {
        double x, y, vx, vy;
        Vector2D expected;
    } cases[] = {
        {1364.7, 4.7, 0, 0, {1361.7, 7.7}},   // top right corner
        {5, 2743, 0.5, 0, {8, 2740}},         // bottom left, nearly still
        {1364.7, 4.7, 60, 0, {1364.7, 4.7}},  // rolling: the walls deal with it
        {1364.7, 400, 0, 0, {1364.7, 400}},   // along a side wall, reachable
        {700, 4.7, 0, 0, {700, 4.7}},         // along the top line, reachable
        {20, 20, 0, 0, {20, 20}},             // outside the corner's reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        z.ball.pos.set(c.x, c.y);
        z.ball.vel.set(c.vx, c.vy);
        z.zone.fix();
        EXPECT_NEAR(z.ball.pos.x, c.expected.x, 1e-9);
        EXPECT_NEAR(z.ball.pos.y, c.expected.y, 1e-9);
    }
    z.zone.cornerReach = 0;  // a pitch without players: no nudge
    z.ball.pos.set(1364.7, 4.7);
    z.ball.vel.set(0, 0);
    z.zone.fix();
    EXPECT_EQ(z.ball.pos.x, 1364.7);
}

TEST(Zone, InsideTheGoalNetsAndRoofHoldTheBall) {
    StandardZone z;
    z.ball.pos.set(685, -30);
    z.ball.vel.set(0, -100);
    z.ball.h = 12;
    z.zone.testIngoal();
    EXPECT_EQ(z.ball.h, 8);
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"Z"});

    // Back net at 0.7 × 88 behind the line.
    z.ball.calls.clear();
    z.ball.h = 0;
    z.ball.pos.set(685, -60);
    z.zone.testIngoal();
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"H 0.20 -61.60 -0.00"});

    // Side net: the left post line at left - h/2.
    z.ball.calls.clear();
    z.ball.pos.set(530, -30);
    z.ball.vel.set(-100, -1);
    z.zone.testIngoal();
    EXPECT_EQ(z.ball.calls, std::vector<std::string>{"V 0.20 529.00 -0.00"});
}
