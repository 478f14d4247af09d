/*
 * Checks how the match camera moves the pitch under a fixed screen. The target is the negated
 * focus plus half the screen; update(false) snaps to it, while a plain update() gives the body a
 * kick when the target has left a dead zone and then lets friction slow it down. updateCamera()
 * reads the view setting, recentres and sends the update event. The camera is told its focus and
 * its setting from outside, so tests steer it by changing a Point or the setting member between
 * updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ground.h"
#include "gameplay/Player.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "support/engine/ControlsApp.h"
#include "support/engine/TeamMatch.h"
#include "view/match/Camera.h"

using view::Camera;

namespace {
constexpr double PI = 3.141592653589793;

// A focus that tests move by writing to p. The camera gets its address, so it must live as long as
// the camera is being updated.
struct Point : physic::IMovable {
    Point(double x, double y) : p(x, y) {}
    const math::Vector2D& position() const override { return p; }
    math::Vector2D p;
};

class CameraTest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        match = std::make_unique<enginetest::TeamMatch>(*driver, 3);
        // At scale 1 one pitch unit is one pixel, which lets the tests compare positions directly.
        ground().scale = 1;
    }
    // The camera is built on the match's ground, and the match on the driver, so they are released
    // in the reverse order.
    void TearDown() override {
        camera.reset();
        match.reset();
        ControlsApp::TearDown();
    }
    gameplay::Ground& ground() { return *match->ground; }
    Camera& make(const physic::IMovable* focus, double w = 960, double h = 640) {
        // The setting is passed as a callback, so a test can change the member after the camera
        // has been made.
        camera = std::make_unique<Camera>(
            ground(), focus, [this] { return setting; }, w, h);
        return *camera;
    }
    unsigned setting = Camera::STANDARD;
    std::unique_ptr<enginetest::TeamMatch> match;
    std::unique_ptr<Camera> camera;
};

}  // namespace

TEST_F(CameraTest, WithoutAFocusItSnapsToThePitchCentreAndANarrowPitchStaysCentred) {
    gameplay::Ground& g = ground();
    g.scale = 0.4;
    make(nullptr);
    const double m = g.fieldOffsetX * 0.4, fw = g.fieldWidth * 0.4;
    // Across, the pitch and its margins are narrower than the screen: centred, never scrolled.
    EXPECT_LT(fw + 2 * m, 960);
    // The midpoint of the two scroll limits, 960 - (fw + m) and m. The margins cancel out, which
    // leaves (960 - fw) / 2.
    EXPECT_EQ(g.x, std::trunc((960 - (fw + m) + m) / 2));
    EXPECT_EQ(g.y, std::trunc(-g.fieldHeight / 2 * 0.4 + 320));
    EXPECT_EQ(camera->bounds().xrange.min, camera->bounds().xrange.max);
    for (int i = 0; i < 30; ++i) camera->update();
    EXPECT_EQ(g.x, std::trunc((960 - (fw + m) + m) / 2));
}

TEST_F(CameraTest, AJumpOf200PixelsKicksOnceAndTheViewCoasts390PixelsPastIt) {
    Point focus(685, 1374);
    make(&focus);
    camera->update(false);
    const double startX = camera->body().x;
    focus.p.x -= 200;  // the target moves 200 px right
    camera->update();
    // The later steps each keep 0.975 of the one before, so the whole way is 9.75 / 0.025 = 390
    // px: 200 to the target and 190 beyond it.
    EXPECT_NEAR(camera->body().x - startX, 9.75, 1e-9);
    for (int i = 0; i < 2000; ++i) camera->update();
    EXPECT_NEAR(camera->body().x - startX, 390, 1e-6);
    EXPECT_NEAR(camera->body().x - camera->target().x, 190, 1e-6) << "rests 190 px past the focus";
    EXPECT_EQ(ground().x, std::trunc(camera->body().x));
}

TEST_F(CameraTest, TheDeadZoneCountsItsLeftAndTopEdgesAsInside) {
    struct Case {
        double dx, dy;
        bool kick;
    };
    // The focus moving right or down moves the target left or up.
    const Case cases[] = {{50, 0, false}, {0, 50, false},   {-50, 0, true},
                          {0, -50, true}, {30, -30, false}, {49, 49, false}};
    for (const Case& c : cases) {
        Point focus(685, 1374);
        make(&focus);
        camera->updateCamera();
        focus.p.x += c.dx;
        focus.p.y += c.dy;
        camera->update();
        bool kicked = camera->body().velocity().x != 0 || camera->body().velocity().y != 0;
        EXPECT_EQ(kicked, c.kick) << c.dx << "," << c.dy;
    }
}

TEST_F(CameraTest, TheLookAheadLeadsTowardTheNearerGoalInTheEndThirds) {
    const double H = ground().fieldHeight, full = ground().fullHeight;
    struct Case {
        double fy;
        double screenH;
        double offset;
    };
    // In the top third the view leads by half the distance to the line at 0, in the bottom third
    // by half the distance to fullHeight, and on a 640 px screen by at most 150. For a focus at
    // 100 the offset is -50, so the target is -(100 - 50) + 320 = 270. The thirds' own borders, H
    // / 3 and H - H / 3, still give 0.
    const Case cases[] = {
        {H / 3, 640, 0},        {100, 640, -50},
        {H / 3 - 1, 640, -150}, {-100, 640, 50},
        {H / 2, 640, 0},        {H - H / 3, 640, 0},
        {H - 100, 640, 150},    {H - 100, 1536, std::min(720.0, full - (H - 100)) / 2},
    };
    for (const Case& c : cases) {
        Point focus(685, c.fy);
        make(&focus, 960, c.screenH);
        camera->update(false);
        EXPECT_NEAR(camera->target().y, -(c.fy + c.offset) + c.screenH / 2, 1e-9) << c.fy << " " << c.screenH;
    }
    make(nullptr, 960, 1536);
    EXPECT_EQ(camera->lookAhead(), 720);
}

TEST_F(CameraTest, ASnapLeavesTheBodysVelocity) {
    Point focus(685, 1374);
    make(&focus);
    camera->update(false);
    focus.p.x -= 300;
    camera->update();
    double v = camera->body().velocity().x;
    ASSERT_GT(v, 0);
    camera->update(false);
    double x = camera->body().x;
    camera->update();
    // One step of a sixtieth of a second, with friction taken off the speed before the move.
    EXPECT_NEAR(camera->body().x - x, v * (1 - Camera::FRICTION) / 60, 1e-9)
        << "the target is inside the new square, yet the view still coasts";
}

TEST_F(CameraTest, TheTVViewTurnsThePitchAndKeepsTheTagsUprightAndEveryUpdateRecentres) {
    Point focus(685, 1374);
    make(&focus);
    int updates = 0;
    camera->addEventListener(Camera::CAMERA_UPDATED_EVENT, [&updates](platform::Event&) { ++updates; });
    gameplay::Player* named = nullptr;
    // Not every player has a name tag; the last one that has is used.
    for (gameplay::Player* p : ground().allPlayers())
        if (p->playerName()) named = p;
    ASSERT_NE(named, nullptr);

    setting = Camera::TV;
    focus.p.x -= 300;
    // This update starts the body moving, so the zero velocity found below is the work of
    // updateCamera(). It sends no event either: the count is 1 after both calls.
    camera->update();
    camera->updateCamera();
    EXPECT_EQ(camera->type(), Camera::TV);
    EXPECT_NEAR(ground().rotation, PI / 2, 1e-12);
    EXPECT_NEAR(named->playerName()->rotation(), -PI / 2, 1e-12);
    EXPECT_EQ(camera->body().velocity().x, 0);
    EXPECT_EQ(camera->body().velocity().y, 0);
    // A pitch point (px, py) shows at (x - py s, y + px s): the focus is at the screen's centre.
    EXPECT_NEAR(ground().x - focus.p.y, 480, 1);
    EXPECT_NEAR(ground().y + focus.p.x, 320, 1);
    EXPECT_EQ(updates, 1);

    setting = Camera::STANDARD;
    camera->updateCamera();
    EXPECT_EQ(ground().rotation, 0);
    EXPECT_EQ(named->playerName()->rotation(), 0);
    camera->updateCamera();
    EXPECT_EQ(updates, 3) << "an unchanged setting still re-centres and tells";
}

TEST_F(CameraTest, TheDemoSweepsToTheBottomLineAndBack) {
    make(nullptr);
    camera->launchDemo();
    EXPECT_TRUE(camera->tweening());
    // The frames on which the focus stands on the bottom and on the top line.
    int bottom = -1, top = -1;
    // Runs for at most 48 s at 60 frames a second, enough for the expected 17 s down and 30 s
    // back. If a line is never reached, its frame stays -1 and the checks below fail.
    for (int f = 1; f <= 60 * 48 && top < 0; ++f) {
        frames(1);
        double y = camera->focus()->position().y;
        if (bottom < 0 && y == ground().fieldHeight) bottom = f;
        // The top line counts only once the bottom has been reached, so a focus standing at 0
        // early in the sweep is not taken for the return.
        if (bottom > 0 && y == 0) top = f;
    }
    EXPECT_NEAR(bottom, 60 * 17, 2);
    EXPECT_NEAR(top - bottom, 60 * 30, 2);
    camera->stopDemo();
    EXPECT_FALSE(camera->tweening());
    double y = camera->focus()->position().y;
    frames(60);
    EXPECT_EQ(camera->focus()->position().y, y);
}
