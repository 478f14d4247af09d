#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/IAnimatable.h"

namespace model {

// The match-time scheduler's clock: it runs on the animation clock, so it stops while a match is
// paused. Time is counted in whole ticks of 1/60000 s, which makes a 1/60 s frame exactly 1000
// ticks and a millisecond exactly 60: a delay falls on the same frame on every run.
class GameSessionClock : public platform::IAnimatable {
  public:
    static constexpr int64_t TICKS_PER_SECOND = 60000;
    static constexpr int64_t TICKS_PER_MS = 60;

    explicit GameSessionClock(uint64_t serial) : _serial(serial) {}

    // Schedules fn `delayMs` of clock time from now; answers the call's id. NaN and negative
    // delays count as 0, an infinite one never falls due.
    int schedule(std::function<void()> fn, double delayMs);
    // Empties the call's slot; unknown, run or cancelled ids change nothing.
    void cancel(int id);
    void clear();
    void advanceTime(double seconds) override;

    int64_t ticks() const { return _ticks; }
    double ts() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    double millisecond() const { return static_cast<double>(_ticks) / TICKS_PER_MS; }
    size_t pending() const;
    size_t slots() const { return _entries.size(); }
    uint64_t serial() const { return _serial; }

    // A retired clock runs nothing more, even when retired in the middle of its own tick.
    void retire();
    bool retired() const { return _retired; }
    bool ticking() const { return _ticking > 0; }

  private:
    struct Entry {
        std::function<void()> fn;
        int64_t due = 0;
        bool live = false;
    };
    void drop();

    uint64_t _serial;
    int64_t _ticks = 0;
    // Ids count up from 0 and are never handed out again; slot i holds id _firstId + i.
    std::vector<Entry> _entries;
    int _firstId = 0;
    int _nextId = 0;
    int _ticking = 0;
    bool _retired = false;
};

}  // namespace model
