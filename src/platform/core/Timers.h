#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

using TimerId = uint64_t;

// One-shot and repeating timers, run on the frame thread by the stage once a frame.
// Due timers fire in order of due time, then of creation; a timer created while timers run
// waits for the next run, so a zero delay never loops within one frame.
class Timers {
  public:
    TimerId setTimeout(int64_t delayMs, std::function<void()> fn);
    TimerId setInterval(int64_t periodMs, std::function<void()> fn);
    bool clear(TimerId id);
    void clearAll();
    bool has(TimerId id) const;
    size_t size() const { return _timers.size(); }

    // The time base: set by the stage before each run.
    void setNow(int64_t nowMs) { _now = nowMs; }
    int64_t now() const { return _now; }

    // Fires every timer due at `nowMs`, each at most once.
    void run(int64_t nowMs);

  private:
    struct Timer {
        int64_t due;
        int64_t period;  // 0 for one-shot
        std::function<void()> fn;
    };
    TimerId add(int64_t delayMs, int64_t period, std::function<void()> fn);

    std::map<TimerId, Timer> _timers;
    TimerId _next = 1;
    int64_t _now = 0;
};

}  // namespace platform
