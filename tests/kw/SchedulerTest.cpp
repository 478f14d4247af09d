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

TEST(Scheduler, SlicedDrawingComesFirstAndEndsThePoll) {
    World w;
    auto s = make(w);
    s.add(std::make_unique<Task>(w, "big", 1, 5));
    s.add(std::make_unique<Task>(w, "next", 1));
    s.performTask(100);
    // The task started a drawing: its first read draws the second slice and ends the poll.
    EXPECT_EQ(w.log, (std::vector<std::string>{"big", "slice"}));
    EXPECT_EQ(s.cursor(), 1u);
    w.log.clear();
    s.performTask(7);  // slices of 5 ms: two fit before the budget is exceeded
    EXPECT_EQ(w.log, (std::vector<std::string>{"slice", "slice"}));
    EXPECT_EQ(s.cursor(), 1u) << "out of budget before any task";
    w.log.clear();
    s.performTask(100);
    EXPECT_EQ(w.log, (std::vector<std::string>{"slice", "slice", "next"}));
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
