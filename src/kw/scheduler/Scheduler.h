#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kw/scheduler/ITask.h"

namespace kw {

// A queue of tasks run a little at a time within a budget of milliseconds per poll, so loading a
// scene's art never blocks a frame for long. An unfinished sliced drawing of the texture cache
// comes before any further task; a poll goes on with slices and tasks while its budget lasts.
class Scheduler {
  public:
    // `busy` answers whether a sliced drawing is unfinished (each read draws one more slice);
    // `clockMs` is the millisecond clock, read between pieces of work; `clockStandsStill` whether
    // it stands still within a frame (a virtual clock). Defaults: never busy, the stage's clock.
    explicit Scheduler(std::function<bool()> busy = {}, std::function<int64_t()> clockMs = {},
                       std::function<bool()> clockStandsStill = {});
    ~Scheduler();

    void add(std::unique_ptr<ITask> task);
    // Queues a task to run right after the one running now (before every task added so far), so a
    // long task can leave the rest of its work to pieces that keep its place in the order.
    void addNext(std::unique_ptr<ITask> task);
    void performTask(uint32_t maxDuration = 0);
    // Tasks started over tasks added; 1 for an empty queue.
    double progress() const;
    // Disposes every task, last added first, performed or not.
    void clear();

    uint32_t cursor() const { return _cursor; }
    uint32_t count() const { return _count; }

  private:
    std::function<bool()> _busy;
    std::function<int64_t()> _clock;
    std::function<bool()> _clockStandsStill;
    std::vector<std::unique_ptr<ITask>> _tasks;
    uint32_t _cursor = 0;
    uint32_t _count = 0;
};

}  // namespace kw
