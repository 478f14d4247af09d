/*
 * Checks the effects that pulse, slide, shake, fade, move and reveal display objects, by running
 * the virtual clock at 60 frames a second and sampling the objects between frames. A call starts
 * an effect and gives a handle to its driver, which sets off one step after another. Killing the
 * handle stops further steps, but a step already running plays to its end. The tests turn due
 * times into frame numbers and allow for a step being seen only at a whole frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "ui/Fx.h"
#include "ui/WidgetFixture.h"

using platform::Quad;
using ui::Fx;

namespace {

class FxTest : public uitest::WidgetApp {
  protected:
    // The numbers in the tests come from this shape: 100 × 40 at (200, 100) has its centre at
    // (250, 120) and a centred pivot of (50, 20).
    Quad* button() {
        auto* b = dstage().addNew<Quad>(100, 40);
        b->setPosition(200, 100);
        return b;
    }
    // Runs frames until `seconds` have passed since the start of the test (60 frames a second).
    void until(double seconds) {
        // Rounding to the nearest frame keeps sums like 0.05 × 60 from losing one.
        int target = static_cast<int>(std::lround(seconds * 60));
        frames(target - _frame);
        _frame = target;
    }
    // Only until() moves this on. Frames run directly with frames() are not counted, so an until()
    // after them runs its whole span on top.
    int _frame = 0;
};

}  // namespace

// A pulse or a slide moves the pivot of an object drawn at any size without moving the object: the
// story match's help button is three times its art.
TEST_F(FxTest, TheCentredPivotKeepsAScaledObjectInPlace) {
    for (double scale : {1.0, 3.0, 0.5}) {
        SCOPED_TRACE(scale);
        for (bool bubble : {true, false}) {
            auto* b = button();
            b->setScale(scale);
            // No frame runs between the two measurements, so they compare only what the call
            // itself did to the pivot and the position.
            const auto before = b->getBounds(nullptr);
            auto h = bubble ? Fx::bubblingObject(b, 5, 1, true, scale + 3)
                            : Fx::slideObject(b, 5, 1, Fx::SLIDE_VERTICAL, 18);
            const auto after = b->getBounds(nullptr);
            EXPECT_DOUBLE_EQ(after.x, before.x);
            EXPECT_DOUBLE_EQ(after.y, before.y);
            Fx::killFx(h);
            b->removeFromParent(true);
        }
    }
}

TEST_F(FxTest, BubblingPulsesAboutTheCentreAfterEachPauseUntilKilled) {
    auto* b = button();
    auto h = Fx::bubblingObject(b, 5, 1, true, 1.05);
    EXPECT_DOUBLE_EQ(b->x(), 250) << "the pivot moves to the centre, the button stays";
    EXPECT_DOUBLE_EQ(b->pivotY(), 20);
    // Pulses start 1 + k × 5.05 s after the call and last 0.14 s.
    std::vector<int> starts;
    double peak = 1;
    bool up = false;
    for (int f = 1; f <= 1100; ++f) {
        frames(1);
        bool now = b->scaleX() > 1;
        // Notes the frame where the scale first rises above 1, so a pulse lasting several frames
        // counts once.
        if (now && !up) starts.push_back(f);
        up = now;
        peak = std::max(peak, b->scaleX());
        // The third pulse is due at frame 969 and may be seen at 970. The kill comes after the
        // start is recorded, so it still counts, and the pulse then returns to scale 1.
        if (f == 970) h.kill();
    }
    ASSERT_EQ(starts.size(), 3u) << "killed after the third";
    for (size_t k = 0; k < 3; ++k) {
        // For k = 0, 1 and 2 this gives frames 363, 666 and 969; one frame more is allowed, as the
        // change shows at the next whole frame.
        int due = static_cast<int>(std::lround((1 + (k + 1) * 5.05) * 60));
        EXPECT_GE(starts[k], due) << k;
        EXPECT_LE(starts[k], due + 1) << k;
    }
    EXPECT_NEAR(peak, 1.05, 0.002);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1) << "each pulse ends where it began";
    EXPECT_DOUBLE_EQ(b->scaleY(), 1);
}

TEST_F(FxTest, AOneStepFadeRunsItsCallbackAfterTheDriverEnds) {
    auto* b = button();
    int called = 0;
    auto h = Fx::fadeObject(b, 0, 0, Fx::FADE_OUT, false, [&] { ++called; });
    // Five frames are 0.083 s: past the start of the fade at 0.05 s but before the callback at 0.1
    // s.
    until(5.0 / 60);
    EXPECT_EQ(called, 0);
    EXPECT_LT(b->alpha(), 1) << "the fade began at 0.05 s";
    until(0.1);
    EXPECT_EQ(called, 1) << "0.1 s after the call";
    // The fade runs from 0.05 to 0.12 s, so the callback at 0.1 s comes while the object is still
    // partly visible. A callback must not count on alpha being 0.
    EXPECT_GT(b->alpha(), 0);
    until(0.2);
    EXPECT_DOUBLE_EQ(b->alpha(), 0) << "0.07 s of fade";
    EXPECT_FALSE(h.active());
    // Runs far past the end to show that the callback is not repeated.
    until(2);
    EXPECT_EQ(called, 1);
    EXPECT_DOUBLE_EQ(b->x(), 200) << "a fade leaves the pivot alone";
}

TEST_F(FxTest, ALoopingFadeBlinksUpAndBackEveryRepeat) {
    auto* b = button();
    b->setAlpha(0.2);
    auto h = Fx::fadeObject(b, 0.5, 0, Fx::FADE_IN, true);
    std::vector<int> blinks;
    bool up = false;
    double top = 0;
    for (int f = 1; f <= 200; ++f) {
        frames(1);
        // The threshold sits just above the resting alpha of 0.2, so rounding at rest is not taken
        // for a blink.
        bool now = b->alpha() > 0.21;
        if (now && !up) blinks.push_back(f);
        up = now;
        top = std::max(top, b->alpha());
    }
    // Every 0.55 s: 33 frames apart.
    ASSERT_GE(blinks.size(), 5u);
    for (size_t i = 1; i < blinks.size(); ++i) EXPECT_NEAR(blinks[i] - blinks[i - 1], 33, 1);
    EXPECT_NEAR(top, 1, 0.01);
    h.kill();
    // Twenty frames give the blink that was running time to finish, back at the alpha the object
    // had before the effect.
    frames(20);
    EXPECT_NEAR(b->alpha(), 0.2, 1e-9);
}

TEST_F(FxTest, StepsEndWhereTheyShould) {
    auto* shaken = button();
    auto* slid = button();
    auto* stays = button();
    auto* moved = button();
    auto shake = Fx::shakeObject(shaken, 1);
    auto slide = Fx::slideObject(slid, 0.3, 0, Fx::SLIDE_VERTICAL, 20);
    Fx::slideObject(stays, 0.3, 0, Fx::SLIDE_HORIZONTAL, 15, platform::Point{5, 0}, false);
    auto move = Fx::moveObject(moved, 0, 0.5, 30, 40);
    EXPECT_DOUBLE_EQ(stays->pivotX(), 55) << "the centre plus the offset";
    double turn = 0;
    for (int f = 1; f <= 66; ++f) {
        frames(1);
        // Keeps the largest angle seen. The peak of pi / 24, or 7.5 degrees, may fall between two
        // frames, hence the tolerance.
        turn = std::max(turn, shaken->rotation());
    }
    EXPECT_NEAR(turn, std::numbers::pi / 24, 0.015) << "sampled at whole frames";
    shake.kill();
    slide.kill();
    // The 66 frames above did not go through until(), so this runs 180 more.
    until(3);
    EXPECT_DOUBLE_EQ(shaken->rotation(), 0) << "the running shake played to its end";
    // The centred pivot moved the resting y from 100 to 120, so 120 means back in place.
    EXPECT_DOUBLE_EQ(slid->y(), 120) << "a looping slide comes back";
    EXPECT_DOUBLE_EQ(stays->x(), 265) << "without looping it stays moved, step after step";
    EXPECT_DOUBLE_EQ(moved->x(), 30);
    EXPECT_DOUBLE_EQ(moved->y(), 40);
    EXPECT_FALSE(move.active()) << "one step";
}

TEST_F(FxTest, RevealShowsOneChildAtATimeUntilKilled) {
    auto* text = dstage().addNew<platform::DisplayObjectContainer>();
    for (int i = 0; i < 10; ++i) text->addNew<Quad>(8, 10)->setX(i * 8);
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < text->numChildren(); ++i) n += text->getChildAt(i)->visible();
        return n;
    };
    Fx::revealObject(text);
    // The driver is looked up by its container, so no handle has to be kept from the call before.
    EXPECT_TRUE(Fx::instance().revealStep(text).active()) << "no wait: the first step runs";
    EXPECT_EQ(shown(), 0);
    std::vector<int> counts;
    // Looks every third frame, which is every 0.05 s: one child at frame 3, all ten at frame 30.
    for (int f = 3; f <= 30; f += 3) {
        until(f / 60.0);
        counts.push_back(shown());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "one every 0.05 s, all at 0.5 s";
    EXPECT_FALSE(Fx::instance().revealStep(text).active());

    auto* other = dstage().addNew<platform::DisplayObjectContainer>();
    for (int i = 0; i < 10; ++i) other->addNew<Quad>(8, 10);
    Fx::revealObject(other, Fx::REVEAL_RIGHT, 0.5, 2);
    // The clock already stands at 0.5 s, so this is 0.85 s after the call. The children appear
    // 0.6, 0.7 and 0.8 s after it, and the fourth is not due until 0.9 s.
    until(0.5 + 0.85);  // 0.1 s a child after its 0.5 s wait: three shown
    int before = 0;
    for (int i = 0; i < 10; ++i) before += other->getChildAt(i)->visible();
    EXPECT_EQ(before, 3);
    EXPECT_TRUE(other->getChildAt(0)->visible()) << "from the first child whatever the side";
    // The cast picks the overload that stops a reveal by its object instead of by a handle.
    Fx::killFx(static_cast<const platform::DisplayObject*>(other));
    until(5);
    int after = 0;
    for (int i = 0; i < 10; ++i) after += other->getChildAt(i)->visible();
    EXPECT_EQ(after, 3) << "the rest stay hidden";
}

TEST_F(FxTest, TablesKillPauseAndResumeEveryHandleInThem) {
    auto* a = button();
    auto* b = button();
    ui::FxTable table;
    table[a].push_back(Fx::bubblingObject(a, 1));
    table[b].push_back(Fx::shakeObject(b, 1));
    // One object can have several effects in the table; both handles under b must react to each
    // call below.
    table[b].push_back(Fx::fadeObject(b, 1, 0, Fx::FADE_OUT, true));
    // Paused before any frame has run, so the five seconds that follow must leave the scale
    // untouched.
    Fx::pauseFx(table);
    for (auto& [key, list] : table)
        for (auto& h : list) EXPECT_TRUE(h.get()->isPaused());
    until(5);
    EXPECT_DOUBLE_EQ(a->scaleX(), 1) << "paused drivers run no step";
    Fx::resumeFx(table);
    for (auto& [key, list] : table)
        for (auto& h : list) EXPECT_FALSE(h.get()->isPaused());
    Fx::killFx(table);
    for (auto& [key, list] : table)
        for (auto& h : list) EXPECT_FALSE(h.active());

    // Anything that is no handle, no table and no container under reveal is ignored.
    Fx::killFx(static_cast<const platform::DisplayObject*>(a));
    Fx::killFx(platform::TweenHandle{});
    Fx::pauseFx(platform::TweenHandle{});
    until(6);
}

TEST_F(FxTest, AnEffectGoesWithItsObject) {
    auto* b = button();
    auto h = Fx::shakeObject(b, 0);
    auto* c = button();
    auto r = Fx::fadeObject(c, 0, 0, Fx::FADE_IN, true);
    until(0.2);
    // Both objects go while their effects are running. Neither handle is killed here, so they can
    // only have ended with their objects.
    b->removeFromParent(true);
    c->removeFromParent(true);
    until(1);
    EXPECT_FALSE(h.active());
    EXPECT_FALSE(r.active());
}
