/*
 * Checks the touch pad of a match: a finger that goes down in the corner zone of the chosen hand
 * drives the move stick, and one that goes down elsewhere drives the shoot stick. Tests inject
 * fingers with down, move, up and swipe, and read the result from the sticks and from a log in
 * which each event carries the prefix of its stick. A stick remembers its finger by its place in
 * the list of current touches, not by its id, so that place shifts when another finger leaves.
 * Fades run on match time, which the tests advance by frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/KeyboardTouch.h"
#include "platform/display/Quad.h"
#include "support/engine/ControlsApp.h"
#include "view/FrameClip.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/ShootStick.h"

using view::ControlGUI;
using view::Stick;

namespace {

class ControlGUITest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        build();
    }
    void TearDown() override {
        // The stage owns the panel and gui is a plain pointer to it, so the panel is removed while
        // the stage still exists and the pointer is cleared.
        if (gui) gui->removeFromParent(true);
        gui = nullptr;
        ControlsApp::TearDown();
    }
    // Replaces the panel with a new one. The sticks are new as well, so the log has to listen
    // again, and the panel has to be made active before it takes any touch.
    void build() {
        if (gui) gui->removeFromParent(true);
        // The hand is read through a callback; changing the member takes effect once updateHand()
        // is called.
        gui = dstage().addChild(std::make_unique<ControlGUI>([this] { return hand; }));
        gui->active = true;
        log.entries.clear();
        log.listen(*gui->moveStick(), {Stick::STARTED_EVENT, Stick::ENDED_EVENT, Stick::TAP_EVENT}, "move.");
        log.listen(*gui->shootStick(), {"started", "ended", "tap"}, "shoot.");
    }
    view::ControlStick& stick() { return *gui->moveStick(); }
    // The knob's distance from the centre of its stick, whatever the direction.
    double knob() const {
        auto* k = gui->moveStick()->stick();
        return std::sqrt(k->x() * k->x() + k->y() * k->y());
    }
    std::string hand = "right";
    ControlGUI* gui = nullptr;
    enginetest::EventLog log;
};

}  // namespace

TEST_F(ControlGUITest, TheMoveStickSitsInTheHandsCornerAndItsZoneTakesTheTouchesThatBeginThere) {
    double w = stick().width(), h = stick().height();
    EXPECT_GT(stick().stickSize, Stick::TAP_DISTANCE) << "the knob's art is big enough to start";
    // For a stick 120 px wide the home is at x = 60 + 40 = 100, and the zone runs from the
    // screen's edge to 100 + 60 + 30 = 190, a quarter of the width beyond the stick.
    EXPECT_DOUBLE_EQ(gui->home().x, w / 2 + w / 3);
    EXPECT_DOUBLE_EQ(gui->home().y, 640 - w / 2 - h / 3);
    EXPECT_DOUBLE_EQ(gui->zone().x, 0);
    EXPECT_DOUBLE_EQ(gui->zone().width, gui->home().x + w / 2 + w / 4);
    EXPECT_DOUBLE_EQ(gui->zone().y, gui->home().y - h / 2 - h / 4);
    EXPECT_EQ(stick().x(), gui->home().x);
    EXPECT_EQ(stick().SPRINT_FACTOR, 1);

    down(1, 40, 600);   // in the zone
    down(2, 600, 300);  // anywhere else
    // Places in the touch list count from 0, so fingers 1 and 2 are at 0 and 1.
    EXPECT_EQ(stick().touchIndex, 0);
    EXPECT_EQ(gui->shootStick()->touchIndex, 1);
    // Left of and below the home, the centre stays at the home.
    EXPECT_EQ(stick().x(), gui->home().x);
    EXPECT_EQ(stick().y(), gui->home().y);
    up(2, 600, 300);
    up(1, 40, 600);

    hand = "left";
    gui->updateHand();
    // Not a mirror image of the other corner: the gap to the edge is two thirds of the width
    // instead of one. At 120 px the home is at 960 - 60 - 80 = 820 and the zone starts at 760, the
    // stick's own left edge.
    EXPECT_DOUBLE_EQ(gui->home().x, 960 - w / 2 - 2 * w / 3);
    EXPECT_DOUBLE_EQ(gui->zone().x, 960 - (w + 2 * w / 3));
    EXPECT_EQ(stick().x(), gui->home().x);
    log.entries.clear();
    down(1, 40, 600);
    // The shoot stick reports its start as soon as the finger is down, whereas the move stick
    // waits until the finger has gone further than the tap distance.
    EXPECT_EQ(log.entries, std::vector<std::string>{"shoot.started"})
        << "the left corner is the shoot stick's now";
    up(1, 40, 600);
    down(1, 940, 620);
    EXPECT_EQ(stick().touchIndex, 0);
    up(1, 940, 620);
}

TEST_F(ControlGUITest, ATouchThatStaysWithin40PixelsIsATapAndADragStartsUpdatesAndEnds) {
    const double x = gui->home().x, y = gui->home().y;
    down(1, x, y);
    move(1, x + 30, y);
    up(1, x + 30, y);
    EXPECT_EQ(log.entries, std::vector<std::string>{"move.tap " + std::to_string(int(x + 30)) + "," +
                                                    std::to_string(int(y))});
    log.entries.clear();

    down(1, x, y);
    move(1, x + 60, y);  // started
    EXPECT_TRUE(stick().touched);
    // What counts at the release is where the finger is then: 20 px from the start makes it a tap,
    // even though the stick had started at 60 px. No ended event follows, so a listener must also
    // take a tap as the end of a drag.
    move(1, x + 20, y);  // back near the start
    up(1, x + 20, y);
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{
                  "move.started", "move.tap " + std::to_string(int(x + 20)) + "," + std::to_string(int(y))}));
    EXPECT_FALSE(stick().touched);
    EXPECT_EQ(stick().touchIndex, -1);
    log.entries.clear();

    swipe(1, x, y, x, y - 120);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"move.started", "move.ended"}));
    EXPECT_EQ(stick().stick()->x(), 0) << "back to the centre";

    // A stick of 40 or less never starts: its clamped distance never passes 40.
    log.entries.clear();
    stick().stickSize = 40;
    // The release after 200 px still sends ended, here without a started before it.
    swipe(1, x, y, x, y - 200);
    EXPECT_EQ(log.entries, std::vector<std::string>{"move.ended"});
}

TEST_F(ControlGUITest, TheKnobFollowsTheDirectionWithinTheStickSizeOrAtTwiceItWhileSprinting) {
    const double x = gui->home().x, y = gui->home().y, S = stick().stickSize;
    down(1, x, y);
    move(1, x, y - 200);
    EXPECT_NEAR(knob(), S, 1e-9);
    EXPECT_NEAR(stick().stick()->x(), 0, 1e-9);
    EXPECT_LT(stick().stick()->y(), 0) << "up on the screen";
    EXPECT_NEAR(stick().link()->rotation(), 3.141592653589793 - 3.141592653589793 / 2, 1e-9);
    up(1, x, y - 200);

    // With the overflow on, the knob has two limits and nothing between them: at 1.5 S it is held
    // at S, from 2 S on it jumps to 2 S, and at 3 S it stays there.
    stick().setOverflow(true);
    down(1, x, y);
    move(1, x + 1.5 * S, y);
    EXPECT_NEAR(knob(), S, 1e-9) << "not far enough to sprint";
    move(1, x + 2 * S, y);
    EXPECT_NEAR(knob(), 2 * S, 1e-9);
    move(1, x + 3 * S, y);
    EXPECT_NEAR(knob(), 2 * S, 1e-9);
    // An empty gauge ends the sprint and puts the knob back within the stick.
    stick().forceBack(0);
    EXPECT_FALSE(stick().overflow());
    EXPECT_NEAR(knob(), S, 1e-9);
    up(1, x + 3 * S, y);

    struct Case {
        bool on;
        double ratio;
        bool after;
    };
    // Starting a sprint takes a fuller gauge than keeping it: a ratio of 0.3 doesn't switch the
    // overflow on but leaves it on, 0.5 switches it on, and 0 switches it off. The gap keeps the
    // sprint from flickering while the gauge hovers around one value.
    const Case cases[] = {{false, 0.3, false}, {false, 0.5, true}, {true, 0.3, true},
                          {true, 0, false},    {false, 0, false},  {true, 0.9, true}};
    for (const Case& c : cases) {
        stick().setOverflow(c.on);
        stick().forceBack(c.ratio);
        EXPECT_EQ(stick().overflow(), c.after) << c.on << " " << c.ratio;
    }
    // The last case left the overflow on, so a factor of 1 here shows that the value belongs to
    // the panel and is not carried over.
    build();
    EXPECT_EQ(stick().SPRINT_FACTOR, 1) << "each panel starts without the overflow";
}

TEST_F(ControlGUITest, ASecondTouchInTheZoneTakesTheStickOverBeforeTheFirstHasStarted) {
    const double x = gui->home().x, y = gui->home().y;
    down(1, x, y);
    // 20 px is within the tap distance, so the stick has not started and is still free for another
    // finger.
    move(1, x + 20, y);
    down(2, x + 10, y + 10);
    EXPECT_EQ(stick().touchIndex, 1);
    // From y + 10 to y - 100 is 110 px, past the tap distance, so the second finger starts the
    // stick.
    move(2, x + 10, y - 100);
    EXPECT_EQ(log.entries, std::vector<std::string>{"move.started"});
    up(1, x + 20, y);  // the first finger is no longer the stick's
    EXPECT_EQ(log.entries.size(), 1u);
    move(2, x + 10, y - 110);
    EXPECT_EQ(stick().touchIndex, 0) << "the list got shorter: the index follows";
    up(2, x + 10, y - 110);
    EXPECT_EQ(log.entries.back(), "move.ended");
}

TEST_F(ControlGUITest, AnInactivePanelSeesNoTouchAndTheStickKeepsItsState) {
    const double x = gui->home().x, y = gui->home().y;
    down(1, x, y);
    move(1, x, y - 100);
    gui->active = false;
    // The panel is inactive and misses this release, so touched stays true and touchIndex stays 0.
    // The next finger to go down takes place 0 in the list and is followed, although it lies
    // outside the zone.
    up(1, x, y - 100);
    EXPECT_EQ(log.entries, std::vector<std::string>{"move.started"});
    EXPECT_TRUE(stick().touched);
    gui->active = true;
    down(1, 600, 300);
    EXPECT_EQ(stick().touchIndex, 0) << "the stale index now follows the new touch";
    up(1, 600, 300);
}

TEST_F(ControlGUITest, TheStickFadesToItsIdleLookAfterAReleaseAndLightsUpAtATouch) {
    const double x = gui->home().x, y = gui->home().y;
    stick().start();
    // 170 frames at 60 a second are 2.83 s, just over the 2.7 s needed. Frame 0 of the knob is its
    // lit look and frame 1 the idle one.
    frames(170);  // 2.5 s of match time and the 0.2 s fade
    EXPECT_FALSE(stick().link()->visible());
    EXPECT_EQ(stick().knob()->currentFrame(), 1);
    EXPECT_EQ(stick().knob()->alpha(), 1);

    down(1, x, y);
    EXPECT_EQ(stick().knob()->currentFrame(), 0);
    EXPECT_TRUE(stick().link()->visible());
    EXPECT_TRUE(stick().background()->visible());
    move(1, x, y - 100);
    up(1, x, y - 100);
    // 85 frames are 1.42 s, still before the fade begins at 1.5 s; the 20 that follow make it 1.75
    // s, past the end of the 0.2 s fade.
    frames(85);
    EXPECT_EQ(stick().knob()->currentFrame(), 0) << "1500 ms of match time first";
    frames(20);
    EXPECT_EQ(stick().knob()->currentFrame(), 1);
    EXPECT_TRUE(stick().background()->visible());

    // Paused match time holds the fade.
    down(1, x, y);
    up(1, x, y);
    driver->juggler().pause();
    // 200 frames would be 3.3 s, more than enough for the fade if match time were running.
    frames(200);
    EXPECT_EQ(stick().knob()->currentFrame(), 0);
    driver->juggler().resume();
}

TEST_F(ControlGUITest, TheKeyboardsFingerGoesDownAtTheHomeAndSteersTheStick) {
    auto& keys = display().keyboardTouch();
    EXPECT_TRUE(keys.enabled());
    EXPECT_EQ(keys.anchorX(), gui->home().x);
    EXPECT_EQ(keys.anchorY(), gui->home().y);
    // The keys move a made-up finger away from the stick's home. Its normal reach has to pass the
    // tap distance, or the stick would never start, and its sprint reach has to be at least twice
    // the stick size, or the knob could not get to the outer limit.
    EXPECT_GT(keys.run(), Stick::TAP_DISTANCE);
    EXPECT_GE(keys.sprint(), 2 * stick().stickSize);
    auto key = [this](uint32_t code, bool downNow, bool shift = false) {
        platform::KeyboardEventData k;
        k.keyCode = code;
        k.shift = shift;
        stage().injectKey(k, downNow);
    };
    stick().setOverflow(true);
    // Key code 37 is the left arrow and 16 is Shift.
    key(37, true);
    EXPECT_EQ(log.entries, std::vector<std::string>{"move.started"});
    EXPECT_LT(stick().stick()->x(), 0);
    EXPECT_NEAR(knob(), stick().stickSize, 1e-9);
    key(16, true, true);
    EXPECT_NEAR(knob(), 2 * stick().stickSize, 1e-9) << "Shift: sprint";
    key(16, false);
    key(37, false);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"move.started", "move.ended"}));
    gui->removeFromParent(true);
    // The panel is gone, and a pointer left set would make TearDown remove it a second time.
    gui = nullptr;
    EXPECT_FALSE(keys.enabled()) << "the panel's end gives the keys back";
}

TEST_F(ControlGUITest, AHoveringPointerIsNoFinger) {
    // A hovering mouse is reported as a touch with id 0; were it listed, the finger below would
    // get place 1 instead of 0.
    display().injectTouch(0, platform::TouchPhase::Hover, 600, 300);
    const double x = gui->home().x, y = gui->home().y;
    down(1, x, y);
    EXPECT_EQ(stick().touchIndex, 0) << "the hovering mouse takes no place in the list";
    move(1, x, y - 100);
    display().injectTouch(0, platform::TouchPhase::Hover, 610, 300);
    EXPECT_EQ(log.entries, std::vector<std::string>{"move.started"});
    EXPECT_EQ(gui->shootStick()->touchIndex, -1);
    up(1, x, y - 100);
    EXPECT_EQ(log.entries.back(), "move.ended");
}

// The score panel opens the pause menu and the help and auto-play buttons sit over the pitch: a
// finger that goes down on one of them must not also shoot, pass or run.
TEST_F(ControlGUITest, ATouchOnAWidgetOverThePadDrivesNeitherStick) {
    const double x = gui->home().x, y = gui->home().y;
    struct Case {
        const char* what;
        double x, y;
    };
    const Case cases[] = {{"score panel at the top", 800, 20}, {"button in the move-stick zone", x, y}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Added after the panel, so it lies on top of it, and centred on the point that is
        // touched.
        auto* widget = dstage().addChild(std::make_unique<platform::Quad>(80, 40));
        widget->setPosition(c.x - 40, c.y - 20);
        int heard = 0;
        widget->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event&) { ++heard; });
        log.entries.clear();
        // The finger leaves the widget, which is 40 px high, and travels 150 px over the pad.
        // Where it went down decides who gets it, so the sticks must stay silent for the whole
        // swipe.
        swipe(1, c.x, c.y, c.x - 10, c.y + 150);
        EXPECT_GT(heard, 0) << "the widget has its touch";
        EXPECT_EQ(log.entries, std::vector<std::string>{});
        EXPECT_EQ(stick().touchIndex, -1);
        EXPECT_EQ(gui->shootStick()->touchIndex, -1);

        // Held down, it takes no place in the list either: a swipe on the pitch meanwhile is a shot.
        down(1, c.x, c.y);
        swipe(2, 600, 300, 600, 150);
        up(1, c.x, c.y);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"shoot.started", "shoot.ended"}));
        // Removed before the next case, so that it can't catch touches there and its listener
        // doesn't outlive the counter it refers to.
        widget->removeFromParent(true);
    }
}
