/*
 * Keeps delayed calls in a list and runs them as advanceTime() adds frame time to a tick count. An
 * id is _firstId plus the list position, so finished or cancelled entries stay as dead slots. The
 * list is emptied only as a whole, which moves _firstId past all issued ids.
 */
#include "model/GameSessionClock.h"

#include <cmath>
#include <limits>

namespace model {

int GameSessionClock::schedule(std::function<void()> fn, double delayMs) {
    int64_t delay = 0;
    if (std::isinf(delayMs) && delayMs > 0)
        delay = std::numeric_limits<int64_t>::max() / 2;
    else if (delayMs > 0) {
        // Half the int64_t maximum stands for a huge or infinite delay, leaving room to add _ticks
        // without overflow.
        double t = std::round(delayMs * TICKS_PER_MS);
        delay = t >= 4.0e18 ? std::numeric_limits<int64_t>::max() / 2 : static_cast<int64_t>(t);
    }
    Entry e;
    e.fn = std::move(fn);
    e.due = _ticks + delay;
    e.live = true;
    _entries.push_back(std::move(e));
    return _nextId++;
}

void GameSessionClock::cancel(int id) {
    if (id < _firstId || id >= _nextId) return;
    size_t i = static_cast<size_t>(id - _firstId);
    if (i >= _entries.size()) return;
    _entries[i].live = false;
    _entries[i].fn = nullptr;
}

void GameSessionClock::drop() {
    _entries.clear();
    _firstId = _nextId;
}

void GameSessionClock::clear() {
    drop();
}

void GameSessionClock::retire() {
    _retired = true;
    drop();
}

size_t GameSessionClock::pending() const {
    size_t n = 0;
    for (const auto& e : _entries)
        if (e.live) ++n;
    return n;
}

void GameSessionClock::advanceTime(double seconds) {
    if (_retired) return;
    if (seconds > 0 && std::isfinite(seconds)) {
        // A broken frame length must not overflow the count: one frame counts a year at most.
        constexpr double MAX_STEP = 365.0 * 24 * 3600 * TICKS_PER_SECOND;
        double step = std::round(seconds * TICKS_PER_SECOND);
        _ticks += static_cast<int64_t>(step < MAX_STEP ? step : MAX_STEP);
    }
    ++_ticking;
    bool found = false;
    // Last scheduled first: calls due in the same tick run newest first.
    for (size_t k = _entries.size(); k-- > 0;) {
        if (_retired) break;
        if (k >= _entries.size()) continue;  // a call cleared the list under us
        Entry& e = _entries[k];
        if (!e.live) continue;
        found = true;
        // Strictly less: a call due at tick 110 runs once the count reaches 111, so a zero delay
        // waits for time to move.
        if (e.due < _ticks) {
            // Moved out first, because the call may schedule another and reallocate the list,
            // leaving e dangling.
            auto fn = std::move(e.fn);
            e.live = false;
            e.fn = nullptr;
            if (fn) fn();
        }
    }
    --_ticking;
    // No live entry means no call ran in this pass, so nothing newly scheduled is lost.
    if (!found && !_retired) drop();
}

}  // namespace model
