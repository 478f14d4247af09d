/*
 * Drives a PageSwapper with simulated touches and checks where its pages rest, how far a swipe
 * moves them, and which events, callbacks and sounds come of it. make() builds a pager on the
 * stage and records its three event types and its two callbacks in one list, so that their order
 * can be compared as well. Sounds are collected separately in a list from the base fixture. Tests
 * that look at one action only clear both lists just before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/vector/VContainer.h"
#include "ui/PageSwapper.h"
#include "ui/WidgetFixture.h"

using platform::Quad;
using platform::TouchPhase;
using ui::PageSwapper;
using uitest::Drag;

namespace {

// Each make() adds another pager to the same stage, and all of them write to the one events list.
// With maxScrollIndex at -1 swipes can reach the last page.
class PageSwapperTest : public uitest::WidgetApp {
  protected:
    // Pages 400 × 300 in a 960 × 640 view.
    PageSwapper* make(int pages, int focus = 0, int maxScrollIndex = -1, int perSwipe = 1,
                      int order = PageSwapper::ORDER_HORIZONTAL) {
        std::vector<std::unique_ptr<platform::DisplayObject>> list;
        for (int i = 0; i < pages; ++i) list.push_back(std::make_unique<Quad>(400, 300));
        auto* p = dstage().addChild(std::make_unique<PageSwapper>(
            std::move(list), 400, 300, 960, 640, focus, order, 0, 0, 0.5, maxScrollIndex, perSwipe,
            [this] { events.push_back("callIn"); }, [this] { events.push_back("callOut"); }));
        // The listeners are added after construction, so events sent while the pager is being
        // built on its first page are not recorded.
        for (const char* type :
             {PageSwapper::FOCUS_CHANGED, PageSwapper::BEGAN_SWAP, PageSwapper::FINISHED_SWAP})
            p->addEventListener(type, [this, type](platform::Event& e) {
                EXPECT_FALSE(e.bubbles());
                events.push_back(type);
            });
        return p;
    }
    std::vector<std::string> events;
};

}  // namespace

// A page is centred at x = (960 - 400) / 2 = 280 and y = (640 - 300) / 2 = 170. That margin also
// separates the pages, so the step is 400 + 280 = 680 across and 300 + 170 = 470 down. The pager
// itself moves the other way: page 2 rests at -2 × 680 = -1360.
TEST_F(PageSwapperTest, PagesAreCentredAtThePageSizePlusTheMargin) {
    auto* p = make(5);
    std::vector<double> xs;
    for (int i = 0; i < 5; ++i) xs.push_back(p->page(i)->x());
    EXPECT_EQ(xs, (std::vector<double>{280, 960, 1640, 2320, 3000}));
    EXPECT_DOUBLE_EQ(p->page(0)->y(), 170);
    EXPECT_DOUBLE_EQ(p->pageOffset(), 280);
    EXPECT_DOUBLE_EQ(p->restingPosition(0), 0);
    EXPECT_DOUBLE_EQ(p->restingPosition(2), -1360);
    EXPECT_EQ(p->pagesCount(), 5);
    EXPECT_EQ(p->focused(), p->page(0));

    auto* v = make(3, 0, -1, 1, PageSwapper::ORDER_VERTICAL);
    EXPECT_DOUBLE_EQ(v->page(0)->x(), 280);
    EXPECT_DOUBLE_EQ(v->page(1)->y(), 170 * 2 + 300);
    EXPECT_DOUBLE_EQ(v->restingPosition(1), -300 - 170);
}

// The page count from the drag is cut to perSwipe, then to the existing pages. A drag of -450
// gives 2 pages, but only 1 with perSwipe 1; -900 from page 1 gives 4 and stops at page 4. Exactly
// 200 does not move, as the distance must be greater than the threshold.
TEST_F(PageSwapperTest, ReleasesPastHalfAPageMoveAsManyPagesAsTheSwipeAllows) {
    struct Case {
        int perSwipe, start;
        double dx;
        int focus;
        bool sound;
    };
    // The threshold is 400 × 0.5 = 200; n = trunc(d / 200).
    const std::vector<Case> cases = {
        {1, 0, -250, 1, true}, {1, 0, -450, 1, true},  {10, 0, -450, 2, true}, {1, 0, -150, 0, false},
        {1, 2, 250, 1, true},  {10, 3, 650, 0, true},  {2, 3, 1000, 1, true},  {1, 4, -300, 4, false},
        {1, 0, 400, 0, false}, {10, 1, -900, 4, true}, {1, 2, -200, 2, false},
    };
    for (const auto& c : cases) {
        auto* p = make(5, c.start, -1, c.perSwipe);
        // Building on a page other than 0 already plays the swipe sound, which must not count for
        // the drag.
        sounds.clear();
        events.clear();
        // Left drags start near the right edge and right drags near the left one, to give the long
        // ones room: -900 runs from 900 to 0.
        double x0 = c.dx < 0 ? 900 : 60;
        drag({x0, 300, x0 + c.dx, 300});
        std::string what = "from " + std::to_string(c.start) + " by " + std::to_string(c.dx);
        EXPECT_EQ(p->focusIndex(), c.focus) << what;
        EXPECT_EQ(p->focused(), p->page(c.focus)) << what;
        EXPECT_DOUBLE_EQ(p->x(), p->restingPosition(c.focus)) << what << ": the pages snap";
        EXPECT_EQ(count("ButtonSwipe"), c.sound ? 1 : 0) << what;
        std::vector<std::string> want = {PageSwapper::BEGAN_SWAP, "callIn"};
        // The event depends on the length of the drag, not on a new index: dragging by -300 on the
        // last page sends FOCUS_CHANGED although the page stays and no sound plays.
        if (std::abs(c.dx) > 200) want.push_back(PageSwapper::FOCUS_CHANGED);
        want.push_back(PageSwapper::FINISHED_SWAP);
        want.push_back("callOut");
        EXPECT_EQ(events, want) << what;
        // Taken away before the next case, so that the next drag reaches one pager only.
        p->removeFromParent(true);
    }
}

TEST_F(PageSwapperTest, TheFingerDragsThePagesAndTheParallaxLayersAtTheirRates) {
    auto* p = make(5);
    auto* back = dstage().addNew<Quad>(10, 10);
    back->setX(50);
    platform::VContainer overlay;
    p->addParallax(back, 0.3);
    p->addParallax(&overlay, -1);
    touch(TouchPhase::Began, 600, 300);
    touch(TouchPhase::Moved, 560, 310);
    touch(TouchPhase::Moved, 500, 290);
    // The finger went from 600 to 500, so the pager follows by -100. The layers move by that times
    // their rate: -30 at 0.3 and +100 at -1.
    EXPECT_DOUBLE_EQ(p->x(), -100);
    EXPECT_DOUBLE_EQ(p->y(), 0) << "its axis only";
    EXPECT_NEAR(back->x(), 50 - 30, 1e-9);
    EXPECT_NEAR(overlay.x(), 100, 1e-9);
    touch(TouchPhase::Ended, 500, 290);
    frames(20);
    EXPECT_DOUBLE_EQ(p->x(), 0) << "100 of 200: back to the page";
    EXPECT_NEAR(back->x(), 50, 1e-9) << "the layers travel their share of the snap";
    EXPECT_NEAR(overlay.x(), 0, 1e-9);

    // 300 is past the threshold of 200, so the pager goes on to page 1 at -680 and the layer to 50
    // - 204 = -154.
    drag({800, 300, 500, 300});
    EXPECT_DOUBLE_EQ(p->x(), -680);
    EXPECT_NEAR(back->x(), 50 - 0.3 * 680, 1e-9);
    // The overlay is a local of this test while the pager belongs to the stage, so the pager has
    // to let go of it before the test returns.
    p->dispose();
}

TEST_F(PageSwapperTest, SwipesStopAtTheMaximumScrollIndexButFocusPageDoesNot) {
    auto* p = make(5, 0, 2, 10);
    // 900 / 200 gives 4 pages, but the limit of 2 holds. The second drag tries to go on from the
    // limit itself.
    drag({900, 300, 0, 300});
    EXPECT_EQ(p->focusIndex(), 2);
    drag({900, 300, 500, 300});
    EXPECT_EQ(p->focusIndex(), 2);
    events.clear();
    sounds.clear();
    p->focusPage(4);
    EXPECT_EQ(p->focusIndex(), 4);
    EXPECT_DOUBLE_EQ(p->x(), p->restingPosition(4)) << "at once without tween";
    // A direct focusPage sends neither the swap events nor the callbacks, which belong to a touch.
    EXPECT_EQ(events, (std::vector<std::string>{PageSwapper::FOCUS_CHANGED}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"ButtonSwipe"}));
}

TEST_F(PageSwapperTest, FocusPageOnTheFocusedPageOrOutsideThePagesDoesNothing) {
    auto* p = make(3, 1);
    events.clear();
    sounds.clear();
    // The focused page, one below the first, one past the last, and one far outside.
    for (int index : {1, -1, 3, 99}) p->focusPage(index, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(p->focusIndex(), 1);
}

// The time grows by 0.22 s a page, so three pages take 0.66 s. At about 60 frames a second the
// layer arrives just before frame 40, and the pager, held back by 0.5 s, just before frame 70.
TEST_F(PageSwapperTest, FocusPageWithATweenTakesAFractionOfASecondAPage) {
    auto* p = make(5);
    auto* back = dstage().addNew<Quad>(10, 10);
    p->addParallax(back, 0.5);
    p->focusPage(3, true, 0.5);
    frames(30);
    EXPECT_DOUBLE_EQ(p->x(), 0) << "the pager waits for its delay";
    EXPECT_LT(back->x(), 0) << "the layers do not";
    frames(10);
    EXPECT_DOUBLE_EQ(back->x(), 0.5 * p->restingPosition(3)) << "0.66 s for three pages";
    EXPECT_GT(p->x(), p->restingPosition(3));
    frames(30);
    EXPECT_DOUBLE_EQ(p->x(), p->restingPosition(3));
}

TEST_F(PageSwapperTest, BuiltOnAPageItShowsItAtOnceWithOneSound) {
    auto* p = make(5, 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ButtonSwipe"}));
    EXPECT_DOUBLE_EQ(p->x(), p->restingPosition(3));
    EXPECT_EQ(p->focused(), p->page(3));
    sounds.clear();
    make(5, 0);
    EXPECT_TRUE(sounds.empty()) << "page 0 needs no move";
}

TEST_F(PageSwapperTest, AButtonOnAPageTellsATapFromASwipe) {
    auto* p = make(3);
    auto* button = dynamic_cast<Quad*>(p->page(0));
    std::vector<bool> swapping;
    button->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e)->getTouch(button, TouchPhase::Ended);
        // Asked while the touch is ending, when the pager still stands where the finger left it.
        // Other phases give no touch here, so each drag adds one answer.
        if (t) swapping.push_back(p->isSwapping(*t));
    });
    events.clear();
    drag({400, 300, 405, 300});
    EXPECT_EQ(events, (std::vector<std::string>{PageSwapper::BEGAN_SWAP, "callIn", PageSwapper::FINISHED_SWAP,
                                                "callOut"}));
    EXPECT_DOUBLE_EQ(p->x(), 0) << "snapped back";
    // 40 is over the limit of 30 at scale 1, but under 30 × 2 = 60 once the scale is doubled, so
    // the same drag then counts as a tap.
    drag({400, 300, 360, 300});
    view::AssetsManager::scale = 2;
    drag({400, 300, 360, 300});
    EXPECT_EQ(swapping, (std::vector<bool>{false, true, false}))
        << "30 reference pixels at the UI scale, seen before the pager snaps";
}

TEST_F(PageSwapperTest, DeactivatedItIgnoresTheStageAndAbandonsADrag) {
    auto* p = make(3);
    touch(TouchPhase::Began, 600, 300);
    touch(TouchPhase::Moved, 500, 300);
    events.clear();
    // The drag is under way here; the release that follows would otherwise move the pager on by a
    // page.
    p->deactivateTouch();
    EXPECT_FALSE(p->_isActivated);
    touch(TouchPhase::Ended, 100, 300);
    frames(20);
    EXPECT_TRUE(events.empty()) << "no snap, no finished_swap";
    EXPECT_DOUBLE_EQ(p->x(), -100) << "left where it was";
    p->activateTouch();
    p->activateTouch();
    // Starts from the -100 left by the abandoned drag, yet the page count comes from this drag
    // alone: 300 / 200 gives one page.
    drag({600, 300, 300, 300});
    EXPECT_EQ(p->focusIndex(), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), PageSwapper::BEGAN_SWAP), 1) << "listening once only";
}

TEST_F(PageSwapperTest, DisposeLetsGoOfThePagesAndTheStage) {
    auto* p = make(3);
    auto* back = dstage().addNew<Quad>(10, 10);
    p->addParallax(back, 1);
    touch(TouchPhase::Began, 600, 300);
    touch(TouchPhase::Moved, 500, 300);
    touch(TouchPhase::Ended, 500, 300);
    // Fetched beforehand, because the page list is empty after dispose.
    platform::DisplayObject* first = p->page(0);
    p->dispose();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(p->pagesCount(), 0);
    EXPECT_EQ(p->focused(), nullptr);
    EXPECT_EQ(p->numChildren(), 0);
    // The release at 500 had started the snap back, so a tween was still moving the layer when the
    // pager was disposed.
    double x = back->x();
    frames(20);
    EXPECT_DOUBLE_EQ(back->x(), x) << "the layer's snap stopped with the pager";
    EXPECT_FALSE(back->isDisposed()) << "layers are the caller's";
    // Nothing is expected of this drag except that the stage can deliver it with the disposed
    // pager still around.
    drag({600, 300, 100, 300});
}
