#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/GameSession.h"
#include "model/GameSessionClock.h"
#include "support/engine/EngineApp.h"

using model::GameSession;

class MatchScheduler : public enginetest::EngineApp {
  protected:
    std::vector<std::string> calls;
    std::function<void()> note(const std::string& what) {
        return [this, what] {
            calls.push_back(what + "@" + std::to_string(driver->stage().clock().frameCount()));
        };
    }
};

TEST_F(MatchScheduler, NoClockBeforeTheFirstSession) {
    EXPECT_THROW(GameSession::millisecond(), std::runtime_error);
    EXPECT_THROW(GameSession::delegateTimeout([] {}, 10), std::runtime_error);
    GameSession::cancelTimeout(3);  // safe
}

TEST_F(MatchScheduler, OrderWithinATickAndDelayZero) {
    GameSession s(1);
    GameSession::delegateTimeout(note("first"), 100);
    GameSession::delegateTimeout(note("second"), 100);
    GameSession::delegateTimeout(
        [this] {
            calls.push_back("zero@" + std::to_string(driver->stage().clock().frameCount()));
            // Scheduled by a running call: waits for a later tick, even with no delay.
            GameSession::delegateTimeout(note("nested"), 0);
        },
        0);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero@1"}));
    frames(1);
    EXPECT_EQ(calls.back(), "nested@2");
    frames(5);
    // 100 ms falls strictly after the sixth frame's tick: the later one of the pair runs first.
    EXPECT_EQ(calls, (std::vector<std::string>{"zero@1", "nested@2", "second@7", "first@7"}));
}

TEST_F(MatchScheduler, DelaysFallOnFixedFrames) {
    // 30 frames are exactly 500 ms of match time; a call is due strictly after its time.
    GameSession s(1);
    GameSession::delegateTimeout(note("500"), 500);
    GameSession::delegateTimeout(note("499"), 499);
    GameSession::delegateTimeout(note("501"), 501);
    GameSession::delegateTimeout(note("16.6"), 1000.0 / 60);
    frames(29);
    EXPECT_EQ(GameSession::millisecond() * 60, 29000);
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"16.6@2", "499@30", "501@31", "500@31"}));
    EXPECT_DOUBLE_EQ(GameSession::millisecond(), 32 * 1000.0 / 60);
    EXPECT_DOUBLE_EQ(GameSession::sharedClock()->ts(), 32 / 60.0);

    // A long match does not drift: 7,200 frames are 120,000 ms to the tick.
    frames(7200 - 32);
    EXPECT_EQ(GameSession::millisecond(), 120000);
}

TEST_F(MatchScheduler, CancelByIdIsNeverStale) {
    GameSession s(1);
    int fade = GameSession::delegateTimeout(note("fade"), 0);
    frames(1);
    frames(1);  // a tick with nothing pending empties the list
    EXPECT_EQ(GameSession::sharedClock()->slots(), 0u);
    int keeper = GameSession::delegateTimeout(note("keeper"), 0);
    EXPECT_NE(keeper, fade);
    GameSession::cancelTimeout(fade);
    GameSession::cancelTimeout(fade);
    GameSession::cancelTimeout(12345);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade@1", "keeper@3"}));

    int gone = GameSession::delegateTimeout(note("gone"), 50);
    GameSession::delegateTimeout(note("stays"), 50);
    GameSession::cancelTimeout(gone);
    s.clear();
    int later = GameSession::delegateTimeout(note("after clear"), 0);
    EXPECT_GT(later, gone);  // ids keep counting across clear()
    frames(10);
    EXPECT_EQ(calls.back(), "after clear@4");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(MatchScheduler, PausedAnimationClockStopsMatchTime) {
    GameSession s(1);
    frames(3);
    GameSession::delegateTimeout(note("due"), 500);
    double before = GameSession::millisecond();
    driver->juggler().pause();  // the pause menu
    frames(120);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GameSession::millisecond(), before);
    driver->juggler().resume();
    frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"due@154"}));

    // Purged when the match screen hides; the next kick-off's wake puts the clock back once.
    driver->juggler().purge();
    frames(5);
    EXPECT_EQ(GameSession::millisecond(), before + 31 * 1000.0 / 60);
    s.wake();
    s.wake();
    frames(1);
    EXPECT_EQ(GameSession::millisecond(), before + 32 * 1000.0 / 60);
}

TEST_F(MatchScheduler, ANewSessionRetiresTheOldClock) {
    auto first = std::make_unique<GameSession>(1);
    GameSession::delegateTimeout(note("old match"), 100);
    frames(3);
    uint64_t oldClock = GameSession::sharedClock()->serial();
    GameSession second(2);
    EXPECT_NE(GameSession::sharedClock()->serial(), oldClock);
    EXPECT_EQ(GameSession::millisecond(), 0);
    EXPECT_EQ(driver->juggler().size(), 1u);  // only the new clock is on the animation clock
    GameSession::delegateTimeout(note("new match"), 100);

    // Disposing the older session leaves the running match's clock alone.
    first->dispose();
    first.reset();
    frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"new match@10"}));

    // The session that made the clock takes it away.
    GameSession::delegateTimeout(note("never"), 100);
    second.clear();
    GameSession::delegateTimeout(note("never either"), 100);
    second.dispose();
    second.dispose();
    EXPECT_EQ(GameSession::sharedClock(), nullptr);
    EXPECT_THROW(GameSession::millisecond(), std::runtime_error);
    frames(10);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MatchScheduler, ASessionBuiltFromInsideAScheduledCall) {
    // A delayed call that ends one match and starts the next: the old clock is retired in the middle
    // of its own tick and its remaining calls never run.
    auto first = std::make_unique<GameSession>(1);
    std::unique_ptr<GameSession> next;
    GameSession::delegateTimeout(note("older, would run second"), 0);
    GameSession::delegateTimeout(
        [&] {
            calls.push_back("start next");
            next = std::make_unique<GameSession>(2);
            GameSession::delegateTimeout(note("next match"), 0);
        },
        0);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start next"}));
    first.reset();
    frames(1);
    EXPECT_EQ(calls.back(), "next match@2");
    EXPECT_EQ(calls.size(), 2u);
}

TEST(MatchSchedulerClock, ABrokenFrameLengthLeavesAUsableCount) {
    model::GameSessionClock clock(1);
    int runs = 0;
    clock.schedule([&] { ++runs; }, 0);
    clock.advanceTime(1e300);
    EXPECT_EQ(runs, 1);
    EXPECT_GT(clock.ticks(), 0);
    clock.schedule([&] { ++runs; }, 0);
    clock.advanceTime(1 / 60.0);
    EXPECT_EQ(runs, 2);
    for (double bad :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        int64_t before = clock.ticks();
        clock.advanceTime(bad);
        EXPECT_EQ(clock.ticks(), before) << bad;
    }
}

TEST_F(MatchScheduler, MemberFunctionsWithArguments) {
    struct Keeper {
        std::vector<int> dives;
        void dive(int side, double) { dives.push_back(side); }
    } k;
    GameSession s(1);
    GameSession::delegateTimeout(&k, &Keeper::dive, 0, 1, 2.5);
    GameSession::delegateTimeout(&k, &Keeper::dive, 0, -1, 0.0);
    frames(1);
    EXPECT_EQ(k.dives, (std::vector<int>{-1, 1}));
}
