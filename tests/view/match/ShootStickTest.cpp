/*
 * Drives the shoot stick with simulated fingers on a live control panel and checks the events it
 * sends, its marks and its dotted trail. A touch sends "started" and then either "tap" or "ended",
 * depending on how far the finger went and whether it was held. While the finger moves, the trail
 * is drawn from the origin to the finger, bent by an apex that follows with a lag. After the
 * release the trail is flushed dot by dot, at once on a shot or after a delay without one. Timings
 * are counted in frames, about 16.7 ms each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "platform/display/Image.h"
#include "support/engine/ControlsApp.h"
#include "view/match/ControlGUI.h"
#include "view/match/ShootStick.h"

using view::ShootStick;

namespace {

class ShootStickTest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        gui = dstage().addChild(std::make_unique<view::ControlGUI>([] { return std::string("right"); }));
        gui->active = true;
        // The log keeps the events in order as text, a tap with its position, so one comparison
        // checks both kind and sequence.
        log.listen(shoot(), {"started", "ended", "tap"});
    }
    void TearDown() override {
        gui->removeFromParent(true);
        ControlsApp::TearDown();
    }
    ShootStick& shoot() { return *gui->shootStick(); }
    // Counts dots that are both attached to the panel and visible. dotsOnPanel leaves out
    // visibility, because an attached trail may still be hidden.
    int dotsShown() const {
        int n = 0;
        for (auto* d : gui->shootStick()->trail()) n += d->parent() == gui && d->visible();
        return n;
    }
    int dotsOnPanel() const {
        int n = 0;
        for (auto* d : gui->shootStick()->trail()) n += d->parent() == gui;
        return n;
    }
    platform::EventDispatcher shots;  // outlives the panel, as a match's ball does
    view::ControlGUI* gui = nullptr;
    enginetest::EventLog log;
};

}  // namespace

TEST_F(ShootStickTest, AReleaseWithin20PixelsIsATapAndFartherIsAnEnd) {
    down(1, 500, 300);
    // 19 pixels is the last whole distance that counts as a tap; the second gesture shows that
    // exactly 20 does not.
    move(1, 519, 300);
    up(1, 519, 300);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"started", "tap 519,300"}));
    EXPECT_EQ(shoot().tapMark()->parent(), gui) << "the tap mark shows where the finger left";
    frames(15);
    EXPECT_EQ(shoot().tapMark()->parent(), nullptr);
    log.entries.clear();
    down(1, 500, 300);
    move(1, 520, 300);
    up(1, 520, 300);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"started", "ended"}));
    EXPECT_EQ(shoot().x(), 500) << "the gesture's origin";
    EXPECT_EQ(shoot().length(), 20);

    // At UI scale 2 the tap reaches 40 pixels.
    view::AssetsManager::scale = 2;
    log.entries.clear();
    down(1, 500, 300);
    // No move comes before this release, so the distance is taken from the release point itself:
    // 39 is below 20 * 2.
    up(1, 539, 300);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"started", "tap 539,300"}));
}

TEST_F(ShootStickTest, AFingerHeldStillFor500MillisecondsPressesUntilItLeaves) {
    bool pressingAtEnd = false;
    // The flag is read inside the event, because it is already down again when up() returns.
    log.onEvent = [&](platform::Event& e) {
        if (e.type() == "ended") pressingAtEnd = shoot().pressing();
    };
    down(1, 500, 300);
    // 29 frames are about 483 ms, just short of the hold; two more make about 517 ms.
    frames(29);
    EXPECT_FALSE(shoot().pressing());
    frames(2);
    EXPECT_TRUE(shoot().pressing());
    EXPECT_EQ(shoot().pressMark()->parent(), gui);
    frames(12);
    EXPECT_GT(shoot().pressMark()->scaleX(), 1) << "it pulses";
    // The finger is 5 pixels from its origin, which would be a tap had it not become a press.
    up(1, 505, 300);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"started", "ended"})) << "never a tap";
    EXPECT_TRUE(pressingAtEnd) << "still pressing for the listeners of the end";
    EXPECT_FALSE(shoot().pressing());
    EXPECT_EQ(shoot().pressMark()->parent(), nullptr);

    // Once the finger went a tap's distance away, coming back is no hold.
    down(1, 500, 300);
    // 30 pixels rules out the hold for the rest of this gesture, even though the finger then rests
    // 1 pixel from the origin for about 667 ms.
    move(1, 530, 300);
    move(1, 501, 300);
    frames(40);
    EXPECT_FALSE(shoot().pressing());
    up(1, 501, 300);
}

TEST_F(ShootStickTest, TheTrailShowsFrom40PixelsOnAndGrowsTowardTheFinger) {
    down(1, 500, 300);
    move(1, 500, 261);
    EXPECT_EQ(dotsOnPanel(), ShootStick::GESTURE_COUNT);
    EXPECT_EQ(dotsShown(), 0) << "39 pixels draw nothing";
    // All dots appear together at 40 pixels. The first sits on the origin and the last on the
    // finger, with scales running from 0.25 to 0.5.
    move(1, 500, 260);
    EXPECT_EQ(dotsShown(), ShootStick::GESTURE_COUNT);
    const auto& trail = shoot().trail();
    EXPECT_NEAR(trail.front()->x(), 500, 1e-9);
    EXPECT_NEAR(trail.front()->y(), 300, 1e-9);
    EXPECT_NEAR(trail.back()->x(), 500, 1e-9);
    EXPECT_NEAR(trail.back()->y(), 260, 1e-9);
    EXPECT_DOUBLE_EQ(trail.front()->scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(trail.back()->scaleX(), 0.5);
    EXPECT_NEAR(shoot().curve, 3.141592653589793 / 2, 1e-9) << "a straight trail ends the way it runs";
    up(1, 500, 260);
}

TEST_F(ShootStickTest, TheApexSitsOnTheFingerForShortSwipesAndLagsOnLongOnes) {
    down(1, 500, 500);
    move(1, 500, 440);
    EXPECT_EQ(shoot().dest().x, 500) << "the first move puts the apex on the finger";
    EXPECT_EQ(shoot().dest().y, 440);
    // The swipe is hypot(40, 60), about 72 pixels long, so a single frame closes the whole gap.
    move(1, 540, 440);  // turns: below 100 pixels the apex catches the finger every frame
    frames(1);
    EXPECT_NEAR(shoot().dest().x, 540, 1e-9);
    EXPECT_NEAR(shoot().dest().y, 440, 1e-9);
    up(1, 540, 440);

    down(1, 700, 600);
    move(1, 700, 560);
    move(1, 700, 100);  // 500 pixels: the lag is the largest
    platform::Point before = shoot().dest();
    // A later move leaves the apex where it was; it advances with the frames.
    EXPECT_EQ(before.y, 560);
    frames(1);
    platform::Point after = shoot().dest();
    // One frame covers 1 / 4.75 of the gap: from 560 toward 100 that is about 96.8 pixels, to
    // about 463.2.
    EXPECT_NEAR(after.y - before.y, (100 - before.y) / 4.75, 1e-9);
    // The trail bows away from the straight line toward the lagging apex.
    move(1, 900, 100);
    frames(1);
    const auto& trail = shoot().trail();
    // The straight line from (700, 600) to (900, 100) has its middle at (800, 350), the point the
    // dot is measured against.
    double chordY = 600 + (100 - 600) * 0.5;
    double chordX = 700 + (900 - 700) * 0.5;
    const platform::Image* mid = trail[10];
    EXPECT_GT(std::hypot(mid->x() - chordX, mid->y() - chordY), 1) << "bowed";
    EXPECT_TRUE(std::isfinite(shoot().curve));
    up(1, 900, 100);
}

TEST_F(ShootStickTest, AShotFlushesTheTrailDotByDotAndANewTouchTakesItAway) {
    shoot().registerDispatcher(shots);
    // 200 pixels is far beyond a tap, so the trail is still on the panel after the release,
    // waiting for a shot.
    swipe(1, 500, 500, 500, 300);
    EXPECT_EQ(dotsOnPanel(), ShootStick::GESTURE_COUNT);
    shots.dispatchEventWith(gameplay::Ball::SHOT);
    EXPECT_TRUE(shoot().flushing());
    // One dot leaves per frame, starting at the origin, so the 19 frames further down clear the
    // rest.
    frames(1);
    EXPECT_EQ(dotsOnPanel(), ShootStick::GESTURE_COUNT - 1);
    EXPECT_NE(shoot().trail()[0]->parent(), gui) << "the dot at the origin goes first";
    frames(19);
    EXPECT_EQ(dotsOnPanel(), 0);
    EXPECT_FALSE(shoot().flushing());
    frames(40);  // the flush scheduled at the release finds nothing left

    // Without a shot the trail goes 500 ms of match time after the release.
    swipe(1, 500, 500, 500, 300);
    // 25 frames are about 417 ms, still within the delay; ten more pass it at about 583 ms.
    frames(25);
    EXPECT_EQ(dotsOnPanel(), ShootStick::GESTURE_COUNT);
    frames(10);
    EXPECT_TRUE(shoot().flushing());
    // Two frames let the flush take some dots, so the new touch has to put them back as well as
    // stop it.
    frames(2);
    down(2, 600, 300);
    EXPECT_FALSE(shoot().flushing());
    EXPECT_EQ(dotsOnPanel(), ShootStick::GESTURE_COUNT) << "all back, hidden, for the new gesture";
    EXPECT_EQ(dotsShown(), 0);
    up(2, 600, 300);
}
