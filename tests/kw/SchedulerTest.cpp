#include <gtest/gtest.h>

#include "kw/scheduler/Scheduler.h"

namespace {

// A clock the tasks move on, and a sliced drawing of a number of slices.
struct World {
    int64_t now = 0;
    int slicesLeft = 0;
    std::vector<std::string> log;
    bool busy() {
        if (slicesLeft <= 0) return false;
        --slicesLeft;
        log.push_back("slice");
        now += 5;
        return slicesLeft > 0 || true;
    }
};

struct Task : kw::ITask {
    World& w;
    std::string name;
    int64_t cost;
    int slices;
    Task(World& world, std::string n, int64_t c, int s = 0)
        : w(world), name(std::move(n)), cost(c), slices(s) {}
    void perform() override {
        w.log.push_back(name);
        w.now += cost;
        w.slicesLeft = slices;
    }
    int32_t priority() const override { return -static_cast<int32_t>(cost); }
    void dispose() override { w.log.push_back("dispose " + name); }
    bool runsLong() const override { return isLong; }
    bool isLong = false;
};

std::unique_ptr<Task> longTask(World& w, std::string n, int64_t c) {
    auto t = std::make_unique<Task>(w, std::move(n), c);
    t->isLong = true;
    return t;
}

// A task that adds the rest of its work as a task of its own.
struct Splitting : Task {
    kw::Scheduler& queue;
    Splitting(World& w, kw::Scheduler& q) : Task(w, "split", 1), queue(q) {}
    void perform() override {
        Task::perform();
        queue.addNext(std::make_unique<Task>(w, "rest", 1));
    }
};

kw::Scheduler make(World& w) {
    return kw::Scheduler([&w] { return w.busy(); }, [&w] { return w.now; });
}

TEST(Scheduler, BudgetOrderAndProgress) {
    World w;
    auto s = make(w);
    EXPECT_EQ(s.progress(), 1.0) << "nothing to do";
    for (int i = 0; i < 4; ++i) s.add(std::make_unique<Task>(w, "t" + std::to_string(i), 6));
    s.performTask(14);  // 6, 12, 18 > 14: three tasks, the clock read only between them
    EXPECT_EQ(w.log, (std::vector<std::string>{"t0", "t1", "t2"}));
    EXPECT_DOUBLE_EQ(s.progress(), 0.75);
    s.performTask(14);
    EXPECT_EQ(s.progress(), 1.0);
    for (int i = 0; i < 8; ++i) s.add(std::make_unique<Task>(w, "late", 0));
    EXPECT_DOUBLE_EQ(s.progress(), 4.0 / 12.0) << "new work lowers the progress";
}

TEST(Scheduler, ZeroBudgetRunsUntilTheClockMoves) {
    World w;
    auto s = make(w);
    s.add(std::make_unique<Task>(w, "a", 0));
    s.add(std::make_unique<Task>(w, "b", 0));
    s.add(std::make_unique<Task>(w, "c", 1));
    s.add(std::make_unique<Task>(w, "d", 0));
    s.performTask(0);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a", "b", "c"}));
}

// Slices of an unfinished drawing come before any task; after a task that starts one, the poll
// goes on with its slices and then the next tasks while the budget lasts.
TEST(Scheduler, ASlicedDrawingComesFirstAndThePollGoesOnWhileItsBudgetLasts) {
    World w;
    auto s = make(w);
    s.add(std::make_unique<Task>(w, "big", 1, 5));
    s.add(std::make_unique<Task>(w, "next", 1));
    s.add(std::make_unique<Task>(w, "big2", 1, 3));
    s.add(std::make_unique<Task>(w, "last", 1));
    s.performTask(100);
    EXPECT_EQ(w.log, (std::vector<std::string>{"big", "slice", "slice", "slice", "slice", "slice", "next",
                                               "big2", "slice", "slice", "slice", "last"}));
    EXPECT_EQ(s.progress(), 1.0);

    w.log.clear();
    s.add(std::make_unique<Task>(w, "big3", 1, 5));
    s.add(std::make_unique<Task>(w, "after", 1));
    s.performTask(7);  // 1 ms, then slices of 5 ms: two fit before the budget is exceeded
    EXPECT_EQ(w.log, (std::vector<std::string>{"big3", "slice", "slice"}));
    w.log.clear();
    s.performTask(7);
    EXPECT_EQ(w.log, (std::vector<std::string>{"slice", "slice"}));
    EXPECT_EQ(s.cursor(), 5u) << "out of budget before any task";
    w.log.clear();
    s.performTask(100);
    EXPECT_EQ(w.log, (std::vector<std::string>{"slice", "after"}));

    // Large art comes in runs: once a sliced drawing ends past half the budget, the next task waits.
    w.log.clear();
    s.add(std::make_unique<Task>(w, "wide", 1, 1));
    s.add(std::make_unique<Task>(w, "tall", 1, 2));
    s.add(std::make_unique<Task>(w, "small", 1));
    s.performTask(14);  // wide ends at 6 ms, tall at 17: past the budget, no reading more
    EXPECT_EQ(w.log, (std::vector<std::string>{"wide", "slice", "tall", "slice", "slice"}));
    w.log.clear();
    s.add(std::make_unique<Task>(w, "wide2", 1, 2));
    s.add(std::make_unique<Task>(w, "next2", 1));
    s.performTask(14);  // small at 1 ms, wide2's slices end at 12, past 7 and within 14
    EXPECT_EQ(w.log, (std::vector<std::string>{"small", "wide2", "slice", "slice"}));
    w.log.clear();
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"next2"}));
}

// A clock that stands still within a frame cannot tell a spent budget: a task that starts a
// drawing ends the poll there (its first read draws the second slice), so the frames follow the
// count of drawings.
TEST(Scheduler, OnAStillClockATaskThatStartsASlicedDrawingEndsThePoll) {
    World w;
    kw::Scheduler s([&w] { return w.busy(); }, [] { return int64_t{0}; }, [] { return true; });
    s.add(std::make_unique<Task>(w, "big", 1, 3));
    s.add(std::make_unique<Task>(w, "small", 1));
    s.add(std::make_unique<Task>(w, "next", 1));
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"big", "slice"}));
    EXPECT_EQ(s.cursor(), 1u);
    w.log.clear();
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"slice", "slice", "small", "next"}));
}

// A long task starts first in a poll, or within its first quarter (3 ms of 14); later, the poll
// ends and the next one begins with it. A clock that stands still never holds it back.
TEST(Scheduler, ALongTaskStartsOnlyEarlyInAPoll) {
    World w;
    auto s = make(w);
    s.add(std::make_unique<Task>(w, "a", 3));
    s.add(longTask(w, "long1", 10));
    s.add(std::make_unique<Task>(w, "b", 1));
    s.add(longTask(w, "long2", 10));
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a", "long1", "b"})) << "3 ms in: still early";
    w.log.clear();
    s.add(std::make_unique<Task>(w, "c", 0));
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"long2", "c"}));

    w.log.clear();
    s.add(std::make_unique<Task>(w, "d", 4));
    s.add(longTask(w, "long3", 10));
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"d"}));
    w.log.clear();
    w.slicesLeft = 2;  // a drawing of 10 ms comes first: the long task waits once more
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"slice", "slice"}));
    w.log.clear();
    s.performTask(14);
    EXPECT_EQ(w.log, (std::vector<std::string>{"long3"}));

    World still;
    auto frozen = kw::Scheduler([] { return false; }, [] { return int64_t{0}; });
    frozen.add(std::make_unique<Task>(still, "e", 9));
    frozen.add(longTask(still, "long", 9));
    frozen.performTask(14);
    EXPECT_EQ(still.log, (std::vector<std::string>{"e", "long"}));
}

// Work a task leaves runs right after it, before the tasks queued already, and counts in progress.
TEST(Scheduler, WorkAddedNextRunsBeforeTheRestOfTheQueue) {
    World w;
    auto s = make(w);
    s.add(std::make_unique<Task>(w, "a", 1));
    s.add(std::make_unique<Splitting>(w, s));
    s.add(std::make_unique<Task>(w, "b", 1));
    s.performTask(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a", "split"}));
    EXPECT_DOUBLE_EQ(s.progress(), 2.0 / 4.0);
    s.performTask(100);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a", "split", "rest", "b"}));
    s.clear();
    EXPECT_EQ(w.log.back(), "dispose a");
}

TEST(Scheduler, ClearDisposesEverythingLastFirst) {
    World w;
    auto s = make(w);
    s.add(std::make_unique<Task>(w, "a", 100));
    s.add(std::make_unique<Task>(w, "b", 0));
    s.add(std::make_unique<Task>(w, "c", 0));
    s.performTask(1);
    s.clear();
    EXPECT_EQ(w.log, (std::vector<std::string>{"a", "dispose c", "dispose b", "dispose a"}));
    EXPECT_EQ(s.progress(), 1.0);
    w.log.clear();
    s.add(std::make_unique<Task>(w, "z", 0));
    s.performTask(10);
    EXPECT_EQ(w.log, (std::vector<std::string>{"z"})) << "the cleared tasks never run";
}

}  // namespace
