/*
 * Checks the tweener's timing, callbacks and ownership rules, the easing curves, and how tweens
 * behave on the wall clock versus a Juggler. Tests create tweens with Tweener::to or from, then
 * move time by hand, so values can be compared exactly at chosen moments. Tweens live in one
 * shared Tweener and write straight into the variables they were given. A tween created with a
 * juggler moves only when that juggler advances, and it ends when the juggler is purged or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayFixture.h"
#include "platform/display/Juggler.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweener.h"

using namespace platform;

namespace {
class Tweens : public ::testing::Test {
  protected:
    // The tweens write to local variables of the test body, which are gone by now, so those still
    // running must be dropped before another test advances the shared tweener.
    void TearDown() override { Tweener::reset(); }
    void step(double s, int n = 1) {
        for (int i = 0; i < n; ++i) Tweener::instance().advanceTime(s);
    }
};
}  // namespace

TEST_F(Tweens, YoyoWithRepeatDelayRunsTheEaseBackwards) {
    double v = 0;
    std::vector<std::string> log;
    // One repeat means two cycles, so the whole run lasts 1 + 0.5 + 1 = 2.5 seconds, and the steps
    // below add up to exactly that. The options are designated initialisers, which C++ requires in
    // the order the fields are declared.
    Tweener::to(&v, 1.0, {TweenProperty::field("v", v, 10)},
                {.ease = Ease::QuadOut,
                 .repeat = 1,
                 .yoyo = true,
                 .repeatDelay = 0.5,
                 .onStart = [&] { log.push_back("start"); },
                 .onRepeat = [&] { log.push_back("repeat"); },
                 .onComplete = [&] { log.push_back("complete"); }});
    step(0.25);
    EXPECT_NEAR(v, 10 * Easing::apply(Ease::QuadOut, 0.25), 1e-9);
    step(0.75);
    EXPECT_NEAR(v, 10, 1e-9);
    step(0.25);  // in the repeat delay: held at the end
    EXPECT_NEAR(v, 10, 1e-9);
    // The repeat is reported when the second cycle starts, not when the first one ends, so nothing
    // is logged during the delay.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    step(0.5);  // 0.25 into the way back: the curve played in reverse
    // A yoyo cycle runs the same curve from its end: 0.25 into the way back reads QuadOut at 0.75,
    // giving 10 * 0.9375 = 9.375. Easing the return afresh would give 10 - 4.375 = 5.625 instead.
    EXPECT_NEAR(v, 10 * Easing::apply(Ease::QuadOut, 0.75), 1e-9);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "repeat"}));
    step(0.75);
    EXPECT_NEAR(v, 0, 1e-9);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "repeat", "complete"}));
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

TEST_F(Tweens, FinishAllOfATargetAppliesEndValuesAndRunsCompletions) {
    double a = 0, b = 0, other = 0;
    int target = 0;
    std::vector<std::string> done;
    Tweener::to(&target, 1, {TweenProperty::field("a", a, 5)}, {.onComplete = [&] { done.push_back("a"); }});
    Tweener::to(&target, 2, {TweenProperty::field("b", b, 7)},
                {.delay = 3, .repeat = 2, .yoyo = true, .onComplete = [&] { done.push_back("b"); }});
    Tweener::to(&other, 1, {TweenProperty::field("o", other, 1)},
                {.onComplete = [&] { done.push_back("o"); }});
    step(0.1);
    // Finishing skips whatever is left, including the 3 second delay that b has hardly begun, and
    // completions run in the order the tweens were created.
    Tweener::finishTweensOf(&target);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 7);  // three cycles with yoyo end forward
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(Tweener::isTweening(&target));
    EXPECT_TRUE(Tweener::isTweening(&other));

    // Killing, unlike finishing, leaves the value where it stood and runs no completion, so done
    // stays at two entries.
    Tweener::killTweensOf(&other);
    double stood = other;
    step(1);
    EXPECT_EQ(other, stood);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(Tweens, NewTweenOfTheSamePropertyTakesOverWithoutTheOldCompletion) {
    double alpha = 1, x = 0;
    int target = 0;
    int firstDone = 0, secondDone = 0;
    Tweener::to(&target, 0.1, {TweenProperty::field("alpha", alpha, 0), TweenProperty::field("x", x, 100)},
                {.onComplete = [&] { ++firstDone; }});
    step(0.05);
    // Takes alpha away from the running tween, which carries on with x alone.
    TweenHandle second = Tweener::to(&target, 0.1, {TweenProperty::field("alpha", alpha, 0)},
                                     {.onComplete = [&] { ++secondDone; }});
    Tweener::finishTweensOf(&target);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(x, 100);        // the first kept x and finished it
    EXPECT_EQ(firstDone, 1);  // it still had x, so it completes
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(second.active());

    // A tween left with no property is dropped silently.
    alpha = 1;
    Tweener::to(&target, 0.1, {TweenProperty::field("alpha", alpha, 0)},
                {.onComplete = [&] { ++firstDone; }});
    step(0.05);
    // The previous tween had only alpha, so losing it ends that tween without its completion:
    // firstDone stays at 1.
    Tweener::to(&target, 0.1, {TweenProperty::field("alpha", alpha, 0.5)},
                {.onComplete = [&] { ++secondDone; }});
    step(0.2);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 2);
    EXPECT_NEAR(alpha, 0.5, 1e-12);
}

TEST_F(Tweens, FromTweensShowTheStartAtOnceAndEndOnTheCurrentValue) {
    double v = 3;
    // A from tween swaps the ends: it starts at the given 10 and finishes at 3, the value v held
    // when the tween was created. The start is written at once, even though the delay has yet to
    // run.
    Tweener::from(&v, 1, {TweenProperty::field("v", v, 10)}, {.delay = 0.5, .ease = Ease::Linear});
    EXPECT_EQ(v, 10);
    step(0.5);
    EXPECT_NEAR(v, 10, 1e-9);
    step(0.5);
    // Half a second past the delay, halfway from 10 to 3.
    EXPECT_NEAR(v, 6.5, 1e-9);
    step(0.5);
    EXPECT_NEAR(v, 3, 1e-9);
}

TEST_F(Tweens, PauseResumeKillThroughHandles) {
    double v = 0;
    TweenHandle h = Tweener::to(&v, 1, {TweenProperty::field("v", v, 1)}, {.ease = Ease::Linear});
    step(0.5);
    h.pause();
    // Time spent paused is not made up later: after resuming, 0.25 seconds takes v from 0.5 to
    // 0.75.
    step(1);
    EXPECT_NEAR(v, 0.5, 1e-9);
    h.resume();
    step(0.25);
    EXPECT_NEAR(v, 0.75, 1e-9);
    h.kill();
    EXPECT_FALSE(h.active());
    step(1);
    EXPECT_NEAR(v, 0.75, 1e-9);
    h.finish();  // gone: nothing happens
    EXPECT_NEAR(v, 0.75, 1e-9);
}

TEST_F(Tweens, JugglerTweensFollowTheirClockAndEndWithIt) {
    double v = 0, w = 0, u = 0;
    // Declared outside the block, like the values, so that it can still be queried once the
    // juggler has been destroyed.
    TweenHandle last;
    {
        Juggler j;
        j.setRate(2);
        Tweener::to(&v, 1, {TweenProperty::field("v", v, 1)}, {.ease = Ease::Linear, .juggler = &j});
        // At rate 2 a quarter of a second counts as half a second of tween time.
        j.advanceTime(0.25);
        EXPECT_NEAR(v, 0.5, 1e-9);
        step(1);  // the wall clock does not move it
        EXPECT_NEAR(v, 0.5, 1e-9);
        TweenHandle purged = Tweener::to(&w, 1, {TweenProperty::field("w", w, 1)}, {.juggler = &j});
        // Purging ends both tweens on this juggler, the half finished one on v as well as the new
        // one on w.
        j.purge();
        EXPECT_FALSE(purged.active());
        EXPECT_FALSE(Tweener::isTweening(&v));
        last = Tweener::to(&u, 1, {TweenProperty::field("u", u, 1)}, {.juggler = &j});
        EXPECT_TRUE(j.contains(last.get()));
    }
    EXPECT_FALSE(last.active());  // its clock is gone
    step(1);
    EXPECT_EQ(u, 0);
}

TEST(Easing, EndsAndShapes) {
    // Relies on the enumerators running from 0 without gaps and on BounceInOut being the last; a
    // curve added after it would not be visited.
    for (int e = 0; e <= static_cast<int>(Ease::BounceInOut); ++e) {
        EXPECT_DOUBLE_EQ(Easing::apply(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_DOUBLE_EQ(Easing::apply(static_cast<Ease>(e), 1), 1) << e;
    }
    EXPECT_DOUBLE_EQ(Easing::apply(Ease::QuadOut, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(Easing::apply(Ease::CubicIn, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(Easing::apply(Ease::QuartInOut, 0.5), 0.5);
    EXPECT_LT(Easing::apply(Ease::BackIn, 0.2), 0);                   // pulls back first
    EXPECT_GT(Easing::apply(Ease::BackOut, 0.8), 1);                  // overshoots
    EXPECT_NEAR(Easing::apply(Ease::BounceOut, 1 / 2.75), 1, 1e-12);  // first landing
    // The curve is 1 - 2^(-10t), so t = 0.5 gives 1 - 2^-5.
    EXPECT_NEAR(Easing::apply(Ease::ExpoOut, 0.5), 1 - 1.0 / 32, 1e-12);
}

class TweenClocks : public testsupport::DisplayLogicApp {};

TEST_F(TweenClocks, WallClockTweensRunWhileTheJugglerPausesAndJugglerTweensDoNot) {
    auto* q = dstage().addNew<Quad>(10, 10);
    auto* r = dstage().addNew<Quad>(10, 10);
    Tweener::to(q, 0.5, {{"x", 100}}, {.ease = Ease::Linear});
    Tweener::to(r, 0.5, {{"x", 100}}, {.ease = Ease::Linear, .juggler = &display().juggler()});
    display().juggler().pause();
    // 15 frames cover half of the 0.5 second tween, so a frame is 1/60 of a second.
    frames(15);
    EXPECT_NEAR(q->x(), 50, 1e-9);
    EXPECT_EQ(r->x(), 0);
    display().juggler().resume();
    // The paused tween needs its full 30 frames from here, while q reaches its end after the first
    // 15 of them and stays there.
    frames(30);
    EXPECT_NEAR(q->x(), 100, 1e-9);
    EXPECT_NEAR(r->x(), 100, 1e-9);
    EXPECT_FALSE(display().juggler().contains(static_cast<IAnimatable*>(nullptr)));
    EXPECT_EQ(display().juggler().size(), 0u);

    // Deleting a target ends its tweens; nothing writes to it afterwards.
    Tweener::to(q, 1, {{"alpha", 0}, {"scale", 3}});
    // Frees q, so the pointer must not be used below. Its tween had a full second to run, so a
    // count of zero after five frames shows it was ended rather than completed.
    dstage().removeChild(q);
    frames(5);
    EXPECT_EQ(Tweener::activeCount(), 0u);
    // An unknown property name is refused when the tween is created, not at its first update.
    EXPECT_THROW(Tweener::to(r, 1, {{"colour", 1}}), std::invalid_argument);
}

namespace {
// Asks the tweener about itself as it goes, as a display object does.
struct AsksOnDestruction {
    double v = 0;
    int* seen;
    explicit AsksOnDestruction(int* s) : seen(s) {}
    ~AsksOnDestruction() {
        Tweener::killTweensOf(this);
        *seen = static_cast<int>(Tweener::activeCount());
    }
};
}  // namespace

// A finished tween's callback held the last owner of an object whose destructor asks the tweener
// about its tweens: it read the list while the finished were being erased from it.
TEST_F(Tweens, AFinishedTweensCallbackMayFreeAnObjectThatAsksTheTweener) {
    // Starts at -1 so that a destructor that never ran cannot be mistaken for a count.
    int seen = -1;
    double other = 0;
    Tweener::to(&other, 5.0, {TweenProperty::field("v", other, 1)});
    auto owned = std::make_shared<AsksOnDestruction>(&seen);
    double v = 0;
    // The callback's copy of the pointer becomes the last owner after the reset below, so the
    // object dies when the tweener lets go of the finished tween, in the middle of its own update.
    Tweener::to(&v, 0.1, {TweenProperty::field("v", v, 1)}, {.onComplete = [owned] {}});
    owned.reset();
    step(0.2);
    EXPECT_EQ(seen, 1) << "the object went once the list was whole, the long tween still in it";
    EXPECT_EQ(Tweener::activeCount(), 1u);
}
