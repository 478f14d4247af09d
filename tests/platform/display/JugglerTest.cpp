/*
 * Checks when the juggler advances its objects: in registration order, scaled by its rate, not at
 * all while paused, and with objects added or removed in the middle of a tick. The tests on a
 * local Juggler step time by hand, while the FrameStep test drives the framework's own juggler
 * through whole frames. Probe writes its name to a shared log on each advance, so both order and
 * absence can be read from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayFixture.h"
#include "platform/display/Juggler.h"

using namespace platform;

namespace {
struct Probe : IAnimatable {
    Probe(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
    void advanceTime(double s) override {
        log.push_back(name);
        total += s;
        // Runs last, so a callback that changes the juggler does so with this advance already
        // logged.
        if (onTick) onTick();
    }
    std::string name;
    std::vector<std::string>& log;
    double total = 0;
    std::function<void()> onTick;
};
}  // namespace

TEST(Juggler, RegistrationOrderAndChangesDuringATick) {
    Juggler j;
    std::vector<std::string> log;
    Probe a("a", log), b("b", log), c("c", log), late("late", log);
    j.add(&a);
    j.add(&b);
    j.add(&c);
    j.add(&a);  // once only
    a.onTick = [&] {
        j.remove(&b);  // another object, not yet advanced this tick
        j.add(&late);  // waits for the next tick
    };
    c.onTick = [&] { j.remove(&c); };  // itself
    j.advanceTime(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    a.onTick = nullptr;
    j.advanceTime(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
    EXPECT_TRUE(j.contains(&late));
    EXPECT_FALSE(j.contains(&b));
    EXPECT_EQ(j.size(), 2u);
    j.purge();
    EXPECT_EQ(j.size(), 0u);
}

TEST(Juggler, PauseAndRate) {
    Juggler j;
    std::vector<std::string> log;
    Probe a("a", log);
    j.add(&a);
    j.setRate(0.5);
    // 1.0 at rate 0.5 adds 0.5, the paused second adds nothing, and 1.0 at rate 2 adds 2, which
    // gives the 2.5 below.
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(a.total, 0.5);
    j.pause();
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(a.total, 0.5);
    j.resume();
    j.setRate(2);
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(a.total, 2.5);
    EXPECT_DOUBLE_EQ(j.elapsedTime(), 2.5);
}

TEST(Juggler, DelayedCallsRunOnItsClockAndCanBeCancelled) {
    Juggler j;
    std::vector<int> calls;
    auto once = j.delayCall([&] { calls.push_back(1); }, 0.05);
    auto thrice = j.delayCall([&] { calls.push_back(3); }, 1.0 / 60, 3);
    // Due at 0.02, it would run in the second step of 1/60 (about 0.033) if the cancel failed.
    auto cancelled = j.delayCall([&] { calls.push_back(9); }, 0.02);
    EXPECT_TRUE(j.removeDelayedCall(cancelled));
    EXPECT_FALSE(j.removeDelayedCall(cancelled));
    for (int i = 0; i < 2; ++i) j.advanceTime(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<int>{3, 3}));
    j.pause();
    j.advanceTime(1.0);
    EXPECT_EQ(calls.size(), 2u);
    j.resume();
    j.advanceTime(1.0 / 60);  // three steps of 1/60 reach 0.05; within a tick, registration order
    EXPECT_EQ(calls, (std::vector<int>{3, 3, 1, 3}));
    EXPECT_FALSE(j.hasDelayedCall(once));
    EXPECT_FALSE(j.hasDelayedCall(thrice));
    EXPECT_EQ(j.size(), 0u);

    // A call may cancel another, or itself, from inside the tick.
    Juggler::CallId second = 0;
    j.delayCall(
        [&] {
            // Captured by reference: the id is assigned only after this call is registered, and is
            // read when the tick runs.
            j.removeDelayedCall(second);
            calls.push_back(5);
        },
        0);
    second = j.delayCall([&] { calls.push_back(6); }, 0);
    j.advanceTime(0.01);
    EXPECT_EQ(calls.back(), 5);
    EXPECT_EQ(j.size(), 0u);
}

TEST(DelayedCall, ForeverRepeatsOncePerTick) {
    int n = 0;
    // A count of 0 repeats without end. The 0.35 below spans three intervals of 0.1 yet gives one
    // run, and the next tick gives the second.
    DelayedCall c([&] { ++n; }, 0.1, 0);
    c.advanceTime(0.35);
    c.advanceTime(0.1);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(c.isComplete());
}

class FrameStep : public testsupport::DisplayLogicApp {};

TEST_F(FrameStep, EnterFrameReachesOnlyObjectsOnTheStageAndTheJugglerTicksFixed) {
    auto* on = dstage().addNew<Sprite>();
    auto* child = on->addNew<Sprite>();
    Sprite off;
    int onFrames = 0, childFrames = 0, offFrames = 0;
    double passed = 0;
    on->addEventListener(DisplayObject::ENTER_FRAME, [&](Event& e) {
        ++onFrames;
        passed = std::any_cast<double>(e.data());
    });
    child->addEventListener(DisplayObject::ENTER_FRAME, [&](Event&) { ++childFrames; });
    off.addEventListener(DisplayObject::ENTER_FRAME, [&](Event&) { ++offFrames; });
    std::vector<std::string> log;
    Probe p("p", log);
    display().juggler().add(&p);
    frames(3);
    EXPECT_EQ(onFrames, 3);
    EXPECT_EQ(childFrames, 3);
    EXPECT_EQ(offFrames, 0);
    EXPECT_DOUBLE_EQ(passed, 1.0 / 60);
    EXPECT_NEAR(p.total, 3.0 / 60, 1e-12);
    // Holding the returned pointer keeps the sprite and its listener alive, so the unchanged count
    // comes from leaving the stage.
    auto removed = dstage().removeChild(on);
    frames(1);
    EXPECT_EQ(onFrames, 3);
    // The juggler was given the address of a local and lasts until TearDown, so the probe must
    // leave it before the test body ends.
    display().juggler().remove(&p);
}
