#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace ai {

// Calls one owner schedules on match time (a tackle after the reaction time, a shot, a dive). The
// owner cancels what is still pending when it goes, so a late call never reaches a freed object;
// otherwise every call fires at its time, whatever the owner did meanwhile.
class DelayedCalls {
  public:
    DelayedCalls() = default;
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Answers the scheduler's id, never -1.
    int later(std::function<void()> fn, double delayMs);
    void cancelAll();
    size_t pending() const { return _timers.size(); }

  private:
    struct Timer {
        int token;
        int id;
        uint64_t clock;  // the scheduler clock's serial: ids only mean something on their clock
    };
    std::vector<Timer> _timers;
    int _nextToken = 0;
};

}  // namespace ai
