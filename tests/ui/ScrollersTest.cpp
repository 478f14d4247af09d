/*
 * Drives the horizontal scroller, the vertical scroller and the strip slider with made-up touches,
 * steps frames and compares where the content comes to rest. The scroller fixtures build a widget,
 * let its opening move finish and clear the recorded sounds, so that later counts cover the
 * gesture alone. Positions grow more negative as the content advances: page n of a scroller rests
 * at minus n times the page size. Most checks need enough frames after a touch or a call for the
 * tween or fling to finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "ui/HScroller.h"
#include "ui/Slider.h"
#include "ui/VScroller.h"
#include "ui/WidgetFixture.h"

using platform::Quad;
using platform::TouchPhase;
using uitest::Drag;

namespace {

class HScrollerTest : public uitest::WidgetApp {
  protected:
    // Three pages 960 apart; the first 600 wide and 300 high.
    ui::HScroller* make(ui::HScroller::Callback callout = {}) {
        // 960 is the page step, which the first page's width of 600 does not change; that width
        // sets the swipe threshold instead.
        auto* s = dstage().addNew<ui::HScroller>(nullptr, std::move(callout), 960);
        s->addChildTouchable(std::make_unique<Quad>(600, 300));
        s->addChildTouchable(std::make_unique<Quad>(960, 300));
        s->addChildTouchable(std::make_unique<Quad>(960, 300));
        s->to(0);
        frames(20);
        // The opening to(0) has played its own Swipe by now, which would spoil a count of one per
        // gesture.
        sounds.clear();
        return s;
    }
};

}  // namespace

TEST_F(HScrollerTest, AReleaseTurnsAtMostOnePageOnceItPassesAFifthOfTheFirstPage) {
    // A negative dx moves the finger left and turns forward. From page 0, -121 passes 120 and
    // turns, while -119 falls back. -2000 still turns a single page, and the ends hold: 500 from
    // page 0 stays on 0, -500 from page 2 stays on 2.
    struct Case {
        int start;
        double dx;
        int page;
    };
    // The threshold is 600 / 5 = 120.
    const std::vector<Case> cases = {
        {0, -121, 1}, {0, -119, 0}, {0, -2000, 1}, {1, 121, 0},
        {1, 2000, 0}, {0, 500, 0},  {2, -500, 2},  {1, -121, 2},
    };
    for (const auto& c : cases) {
        auto* s = make();
        s->to(c.start);
        frames(20);
        sounds.clear();
        // The finger goes down on the stage's width, where the hit area lies whatever the page.
        double x0 = c.dx < 0 ? 900 : 50;
        drag({x0, 100, x0 + c.dx, 100});
        EXPECT_EQ(s->index, c.page) << "from " << c.start << " by " << c.dx;
        EXPECT_DOUBLE_EQ(s->locx(), -960.0 * c.page) << "from " << c.start << " by " << c.dx;
        // This holds for the falling-back cases too: returning to the same page is a move and
        // plays the sound.
        EXPECT_EQ(count("Swipe"), 1) << "one page move, one sound";
        s->removeFromParent(true);
    }
}

TEST_F(HScrollerTest, TheDragFollowsTheFingerAndTheCallbacksRun) {
    int callins = 0, callouts = 0;
    auto* s = make([&] { ++callouts; });
    // make() has already run the callback once through its to(0), so the count starts afresh here.
    callouts = 0;
    s->_callin = [&] { ++callins; };
    touch(TouchPhase::Began, 500, 100);
    touch(TouchPhase::Moved, 430, 100);
    EXPECT_DOUBLE_EQ(s->locx(), -70);
    touch(TouchPhase::Moved, 380, 100);
    EXPECT_DOUBLE_EQ(s->locx(), -120);
    touch(TouchPhase::Ended, 380, 100);
    EXPECT_EQ(callins, 2);
    frames(20);
    // The finger travelled 500 - 380 = 120, exactly the threshold. It must be exceeded for a turn,
    // so the scroller goes back to page 0.
    EXPECT_EQ(s->index, 0);
    EXPECT_EQ(callouts, 1);
}

TEST_F(HScrollerTest, ToTheShownPageStillPlaysTheSwipeWhenItsTweenEnds) {
    std::vector<std::string> order;
    auto* s = make([&] { order.push_back("callout"); });
    order.clear();
    // Sounds and callouts go into one list, so their order can be compared and not just their
    // number.
    ui::UiSounds::setPlayer([&](const std::string& id) { order.push_back(id); });
    s->to(0);
    frames(5);
    EXPECT_TRUE(order.empty()) << "not before the move ends";
    frames(15);
    EXPECT_EQ(order, (std::vector<std::string>{"Swipe", "callout"}));
    // Targets outside the pages are clamped: with three pages, 7 becomes 2 and -3 becomes 0.
    s->to(7);
    frames(20);
    EXPECT_EQ(s->index, 2);
    s->to(-3);
    frames(20);
    EXPECT_EQ(s->index, 0);
}

TEST_F(HScrollerTest, HeightMaxIsIgnoredTheHitAreaGrowsAndXOnlyRecordsTheOrigin) {
    auto* s = dstage().addNew<ui::HScroller>(nullptr, nullptr, 500, 200);
    EXPECT_EQ(s->heightMax(), 0);
    auto* p = s->addChildTouchable(std::make_unique<Quad>(400, 150));
    p->setY(30);  // only the next page counts it
    s->addChildTouchable(std::make_unique<Quad>(400, 300));
    // Width counts page steps and not content: two pages of 500 give 1000, although the quads are
    // 400 wide.
    EXPECT_DOUBLE_EQ(s->hitArea()->width(), 1000);
    // The first page reaches 30 + 150 = 180, so the second one's 300 decides the height.
    EXPECT_DOUBLE_EQ(s->hitArea()->height(), 300);
    auto* q = s->addChildTouchable(std::make_unique<Quad>(100, 100), true);
    // The third page starts at two steps of 500. The true argument leaves it touchable, unlike the
    // pages added without it.
    EXPECT_DOUBLE_EQ(q->x(), 1000);
    EXPECT_TRUE(q->touchable());
    EXPECT_FALSE(p->touchable());
    EXPECT_DOUBLE_EQ(s->hitArea()->width(), 1500);

    s->setX(200);
    EXPECT_DOUBLE_EQ(s->x(), 0) << "the origin only";
    // locx() is the position less the origin: 0 - 200. The widget itself takes the origin into
    // account at the next move, which ends at 200 - 500.
    EXPECT_DOUBLE_EQ(s->locx(), -200);
    s->to(1);
    frames(20);
    EXPECT_DOUBLE_EQ(s->x(), 200 - 500);
    s->destroyTweens();
}

TEST_F(HScrollerTest, AReleaseWithoutABeganGoesBackToTheCurrentPage) {
    auto* s = make();
    s->to(1);
    frames(20);
    // The touch goes straight to the hit area with no Began before it, so there is no starting
    // point to measure a swipe from. The scroller must settle on page 1, where it already was.
    platform::Touch t;
    t.id = 9;
    t.phase = TouchPhase::Ended;
    t.globalX = 10;
    t.target = s->hitArea();
    platform::TouchEvent e({t});
    s->hitArea()->dispatchEvent(e);
    frames(20);
    EXPECT_EQ(s->index, 1);
    EXPECT_DOUBLE_EQ(s->locx(), -960);
}

namespace {

class VScrollerTest : public uitest::WidgetApp {
  protected:
    void SetUp() override {
        uitest::WidgetApp::SetUp();
        // The stage holds the arrows, so a test that builds several scrollers in turn can hand the
        // same pair to each.
        up = dstage().addNew<Quad>(40, 30);
        down = dstage().addNew<Quad>(40, 30);
    }
    // Pages of 640, the first 400 high.
    ui::VScroller* make(int pages) {
        auto* s = dstage().addNew<ui::VScroller>(up, down, 640);
        // The first page's height of 400 sets the swipe threshold and the place of the lower
        // arrow; the page step stays 640.
        s->addChildTouchable(std::make_unique<Quad>(300, 400));
        for (int i = 1; i < pages; ++i) s->addChildTouchable(std::make_unique<Quad>(300, 640));
        s->setY(0);
        s->to(0);
        frames(20);
        sounds.clear();
        return s;
    }
    Quad* up = nullptr;
    Quad* down = nullptr;
};

}  // namespace

TEST_F(VScrollerTest, ToClampsToThePagesAndShowsTheArrowsThatLeadSomewhere) {
    auto* s = make(3);
    EXPECT_FALSE(up->visible());
    EXPECT_TRUE(down->visible());
    s->to(5);
    // The index and the arrows change inside to() itself, before a frame has run; only the
    // position waits for the tween.
    EXPECT_EQ(s->index, 2);
    EXPECT_TRUE(up->visible());
    EXPECT_FALSE(down->visible());
    frames(20);
    EXPECT_DOUBLE_EQ(s->locy(), -1280);
    s->to(-1);
    EXPECT_EQ(s->index, 0);
    EXPECT_FALSE(up->visible());
    s->to(1);
    s->setVisible(false);
    EXPECT_FALSE(up->visible());
    EXPECT_FALSE(down->visible());
    s->setVisible(true);
    // Showing the scroller again works the arrows out from the page: page 1 is the middle one, so
    // both return.
    EXPECT_TRUE(up->visible());
    EXPECT_TRUE(down->visible());
}

TEST_F(VScrollerTest, UpwardSwipesTurnOnePagePerThreeQuartersOfAPageDownwardOnesBack) {
    // Below 100 nothing turns and nothing sounds. -150 gives trunc(150 / 480) = 0, raised to one
    // page. -1000 gives 2, and -2400 gives 5, clamped to the last index, 3. A 300 pull down on
    // page 0 has nowhere to go but is long enough to play the sound.
    struct Case {
        int start;
        double dy;
        int page;
        int sounds;
    };
    // q = 400 / 4 = 100; a long swipe turns trunc(|dy| / 480) pages, at least one.
    const std::vector<Case> cases = {
        {0, -150, 1, 1}, {0, -1000, 2, 1}, {0, -90, 0, 0}, {0, -1500, 3, 1}, {0, -2400, 3, 1},
        {3, 150, 2, 1},  {3, 1000, 1, 1},  {2, 99, 2, 0},  {0, 300, 0, 1},
    };
    for (const auto& c : cases) {
        auto* s = make(4);
        s->to(c.start);
        frames(20);
        sounds.clear();
        // The pages are untouchable: the finger lands on the hit area behind them.
        drag({150, 300, 150, 300 + c.dy});
        EXPECT_EQ(s->index, c.page) << "from " << c.start << " by " << c.dy;
        EXPECT_DOUBLE_EQ(s->locy(), -640.0 * c.page);
        EXPECT_EQ(count("Swipe"), c.sounds) << "from " << c.start << " by " << c.dy;
        s->removeFromParent(true);
    }
}

TEST_F(VScrollerTest, ATapOnARegisteredPageClicksItButNotOnTheHitArea) {
    auto* s = make(2);
    auto* page = dynamic_cast<platform::DisplayObjectContainer*>(
        s->addChildTouchable(std::make_unique<platform::DisplayObjectContainer>(), true));
    page->addNew<Quad>(300, 300);
    s->registerInteractive(page);
    int clicks = 0;
    page->addEventListener(ui::VScroller::CLICK_BUTTON, [&](platform::Event& e) {
        ++clicks;
        // The event does not bubble, which is why the listener on the scroller below stays silent.
        EXPECT_FALSE(e.bubbles());
    });
    bool scrollerHeard = false;
    s->addEventListener(ui::VScroller::CLICK_BUTTON, [&](platform::Event&) { scrollerHeard = true; });
    s->to(2);
    frames(20);
    // The finger moves 5 across and 3 down, under the 30 pixels that make a swipe at scale 1, so
    // it counts as a tap.
    drag({100, 100, 105, 103});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scrollerHeard);
    EXPECT_EQ(s->index, 2) << "and it springs back";
    drag({100, 100, 100, 60});
    EXPECT_EQ(clicks, 1) << "40 px is a drag, not a tap";

    s->to(0);
    frames(20);
    // Page 0 is an untouchable quad, so this tap reaches the hit area, which was never registered
    // as interactive.
    drag({150, 300, 152, 300});
    EXPECT_EQ(clicks, 1) << "the hit area is no page";
}

TEST_F(VScrollerTest, ArrowsTurnPagesAndSitAboveAndBelowTheFirstPage) {
    auto* s = make(3);
    // The caller's container shows its arrows above the scroller.
    dstage().bringToTop(up);
    dstage().bringToTop(down);
    s->setX(100);
    s->setY(50);
    // The pivot is half the arrow's width of 40, so x is the middle of the 300 wide page.
    // Vertically each arrow keeps a gap of 20: the upper one also clears its own height of 30, the
    // lower one starts after the page's 400.
    EXPECT_DOUBLE_EQ(up->pivotX(), 20);
    EXPECT_DOUBLE_EQ(up->x(), 100 + 150);
    EXPECT_DOUBLE_EQ(up->y(), 50 - 30 - 20);
    EXPECT_DOUBLE_EQ(down->y(), 50 + 400 + 20);
    EXPECT_DOUBLE_EQ(s->locy(), 0);
    touch(TouchPhase::Began, down->x(), down->y() + 5);
    touch(TouchPhase::Ended, down->x(), down->y() + 5);
    EXPECT_EQ(count("Swipe"), 2) << "every touch event on an arrow";
    // Began and Ended each made a sound, yet the two together turn one page.
    EXPECT_EQ(s->index, 1);
    frames(20);
    // y() includes the origin of 50, which locy() leaves out.
    EXPECT_DOUBLE_EQ(s->y(), 50 - 640);
    touch(TouchPhase::Began, up->x(), up->y() + 5);
    touch(TouchPhase::Ended, up->x(), up->y() + 5);
    EXPECT_EQ(s->index, 0);
}

TEST_F(VScrollerTest, ASwipeIsThirtyReferencePixelsAtTheUiScale) {
    struct Case {
        // The limit is 30 times the scale: 60 at scale 2, so 59 is no swipe and 61 is one; 15 at
        // scale 0.5, so 16 is enough.
        double scale, distance;
        bool swapping;
    };
    const std::vector<Case> cases = {
        {1, 29, false}, {1, 31, true}, {2, 59, false}, {2, 61, true}, {0.5, 16, true}};
    for (const auto& c : cases) {
        view::AssetsManager::scale = c.scale;
        auto* s = make(2);
        touch(TouchPhase::Began, 150, 300);
        touch(TouchPhase::Moved, 150, 300 + c.distance);
        // front() on an empty list is undefined, so the test must stop here if the touch was not
        // kept.
        ASSERT_FALSE(display().touches().empty());
        EXPECT_EQ(s->isSwapping(display().touches().front()), c.swapping) << c.scale << " " << c.distance;
        touch(TouchPhase::Ended, 150, 300 + c.distance);
        EXPECT_FALSE(s->isSwapping(platform::Touch{})) << "the finger is up";
        frames(20);
        s->removeFromParent(true);
    }
}

namespace {

// The stage is 1000 wide, so a strip of 3000 can travel from 0 to 1000 - 3000 = -2000, the two
// ends used in the tests below.
class SliderTest : public uitest::WidgetAppT<1000, 640> {
  protected:
    // A strip 3000 wide.
    ui::Slider* make() {
        auto* s = dstage().addNew<ui::Slider>();
        for (int i = 0; i < 3; ++i) s->addDisplayObject(std::make_unique<Quad>(1000, 200), 0, 1000);
        return s;
    }
};

}  // namespace

TEST_F(SliderTest, ObjectsFollowOneAnotherCutToWholePixels) {
    auto* s = dstage().addNew<ui::Slider>();
    s->addDisplayObject(std::make_unique<Quad>(10, 10), 10.7, 100.6);
    s->addDisplayObject(std::make_unique<Quad>(10, 10), 5, 50);
    EXPECT_DOUBLE_EQ(s->strip()->getChildAt(0)->x(), 10);
    // The gap and the width are added before the cut: 10.7 + 100.6 = 111.3 becomes 111. The second
    // object stands at 111 + 5 = 116 and adds 55, which makes 166.
    EXPECT_DOUBLE_EQ(s->bgWidth(), 111 + 55);
    EXPECT_DOUBLE_EQ(s->strip()->getChildAt(1)->x(), 116);
}

TEST_F(SliderTest, AFlingDecaysByAFifteenthEachFrameInWholePixels) {
    auto* s = make();
    touch(TouchPhase::Began, 500, 300);
    touch(TouchPhase::Moved, 480, 300);
    touch(TouchPhase::Ended, 480, 300);
    std::vector<double> steps;
    double last = s->strip()->x();
    for (int i = 0; i < 8; ++i) {
        frames(1);
        steps.push_back(last - s->strip()->x());
        last = s->strip()->x();
    }
    // The last move of 20 is the starting speed, and 15 percent is lost each frame: 20, 17, 14.45,
    // 12.28, 10.44, 8.87, 7.54, 6.41. The steps are cut to whole pixels while the speed keeps its
    // fraction; cutting the speed as well would give 11 and not 12 as the fourth step.
    EXPECT_EQ(steps, (std::vector<double>{20, 17, 14, 12, 10, 8, 7, 6}));
}

TEST_F(SliderTest, TheStripStopsAtEitherEnd) {
    auto* s = make();
    drag({300, 300, 400, 300}, 10);
    EXPECT_DOUBLE_EQ(s->strip()->x(), 0) << "a rightward fling at the left end";
    // With false the strip jumps without a tween, so one frame is enough before looking.
    s->goToX(2000, false);
    frames(1);
    EXPECT_DOUBLE_EQ(s->strip()->x(), -2000);
    drag({600, 300, 500, 300}, 10);
    EXPECT_DOUBLE_EQ(s->strip()->x(), -2000) << "a leftward fling at the right end";
    // A fling that would pass the end is stopped before it.
    touch(TouchPhase::Began, 300, 300);
    touch(TouchPhase::Moved, 330, 300);
    touch(TouchPhase::Ended, 330, 300);
    frames(1);
    EXPECT_DOUBLE_EQ(s->strip()->x(), -1970);
    // Lets the fling die out. Starting at 30 and losing 15 percent a frame, it covers less than 30
    // / 0.15 = 200 in all.
    frames(60);
    // A quick one toward the end lands on it, not a whole step short (the map's lock at the end of
    // its road stayed unseen), and comes to rest there.
    const double before = s->strip()->x();
    int rests = 0;
    s->setRestHandler([&] { ++rests; });
    touch(TouchPhase::Began, 700, 300);
    touch(TouchPhase::Moved, 300, 300);
    touch(TouchPhase::Ended, 300, 300);
    frames(1);
    // These two bounds guard the set-up: the strip must be less than 400 from the end, so that the
    // fling overshoots, and more than 100 from it, so that landing there is a real move.
    EXPECT_LT(before - 400, -2000) << "the fling would pass the end";
    EXPECT_GT(before, -2000 + 100);
    EXPECT_DOUBLE_EQ(s->strip()->x(), -2000);
    frames(2);
    EXPECT_EQ(rests, 1);
}

TEST_F(SliderTest, GoToXTweensLinearlyOnTheAnimationClockWithinTheEnds) {
    // The overrides record their arguments without calling the base, and the strip still moves, so
    // both are notifications and not the code that does the moving.
    struct Hooked : ui::Slider {
        void applyGoToX(double delta, double duration) override { calls.push_back({delta, duration}); }
        void applyForce(double force) override { forces.push_back(force); }
        std::vector<std::pair<double, double>> calls;
        std::vector<double> forces;
    };
    auto* s = dstage().addNew<Hooked>();
    for (int i = 0; i < 3; ++i) s->addDisplayObject(std::make_unique<Quad>(1000, 200), 0, 1000);
    s->goToX(500);
    ASSERT_EQ(s->calls.size(), 1u);
    EXPECT_DOUBLE_EQ(s->calls[0].first, -500);
    // The tween takes 1.5 ms per pixel: 500 pixels last 0.75 s, or 45 frames at 60 a second.
    EXPECT_DOUBLE_EQ(s->calls[0].second, 0.75);
    frames(22);
    EXPECT_NEAR(s->strip()->x(), -500.0 * 22 / 45, 1e-6) << "linear";
    display().juggler().pause();
    frames(10);
    EXPECT_NEAR(s->strip()->x(), -500.0 * 22 / 45, 1e-6) << "the animation clock, not the wall clock";
    display().juggler().resume();
    // 22 + 23 makes the 45 frames; the 10 run while the juggler was paused do not count.
    frames(23);
    EXPECT_DOUBLE_EQ(s->strip()->x(), -500);
    s->goToX(5000);
    // 5000 is clamped to 2000 and the strip is already at 500, so 1500 remain, taking 2.25 s.
    EXPECT_DOUBLE_EQ(s->calls[1].first, -1500);
    EXPECT_DOUBLE_EQ(s->calls[1].second, 2.25);
    frames(200);
    EXPECT_DOUBLE_EQ(s->strip()->x(), -2000);
    s->goToX(-300);
    frames(200);
    EXPECT_DOUBLE_EQ(s->strip()->x(), 0);
    EXPECT_FALSE(s->forces.empty());
    EXPECT_EQ(s->forces.back(), 0) << "every frame, also without speed";
}

TEST_F(SliderTest, ASwipeIsTwentyPixelsWhateverTheScale) {
    view::AssetsManager::scale = 3;
    auto* s = make();
    platform::Touch t;
    touch(TouchPhase::Began, 100, 100);
    // This touch is never dispatched; it is only measured against the Began at (100, 100). 12
    // across and 16 down is exactly 20, which is not yet a swipe; 17 down gives about 20.8.
    t.globalX = 112, t.globalY = 116;  // 20 away
    EXPECT_FALSE(s->isSwapping(t));
    t.globalY = 117;
    EXPECT_TRUE(s->isSwapping(t));
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_FALSE(s->isSwapping(t));
    s->dispose();
    touch(TouchPhase::Began, 100, 100);
    EXPECT_FALSE(s->isSwapping(t)) << "a disposed slider hears the stage no more";
}
