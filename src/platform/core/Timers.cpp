/*
 * Keeps timers in a map by id and, on each run, first lists what is due and then fires it through
 * ErrorChannel::guard, so a throwing callback does not stop the rest.
 */
#include "platform/core/Timers.h"

#include <algorithm>
#include <vector>

#include "platform/core/ErrorChannel.h"

namespace platform {

TimerId Timers::add(int64_t delayMs, int64_t period, std::function<void()> fn) {
    TimerId id = _next++;
    // Due times count from `_now`, the last time given by setNow or run, not from a live clock.
    _timers.emplace(id, Timer{_now + std::max<int64_t>(0, delayMs), period, std::move(fn)});
    return id;
}

TimerId Timers::setTimeout(int64_t delayMs, std::function<void()> fn) {
    return add(delayMs, 0, std::move(fn));
}

TimerId Timers::setInterval(int64_t periodMs, std::function<void()> fn) {
    periodMs = std::max<int64_t>(1, periodMs);
    return add(periodMs, periodMs, std::move(fn));
}

bool Timers::clear(TimerId id) {
    return _timers.erase(id) > 0;
}
void Timers::clearAll() {
    _timers.clear();
}
bool Timers::has(TimerId id) const {
    return _timers.count(id) > 0;
}

void Timers::run(int64_t nowMs) {
    _now = nowMs;
    TimerId lastExisting = _next;
    std::vector<std::pair<int64_t, TimerId>> due;
    // Collected before firing, because callbacks may add or clear timers and so change the map.
    for (auto& [id, t] : _timers)
        if (id < lastExisting && t.due <= nowMs) due.emplace_back(t.due, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = _timers.find(id);
        if (it == _timers.end()) continue;  // cleared by an earlier timer of this run
        std::function<void()> fn;
        if (it->second.period > 0) {
            it->second.due += it->second.period;
            // Missed beats are dropped: with period 100, due 200 and a run at 450, 300 is already
            // past, so the next is 550.
            if (it->second.due <= nowMs) it->second.due = nowMs + it->second.period;
            fn = it->second.fn;
        } else {
            // The callback runs from a local and its entry is gone first, so has(id) is already
            // false inside it.
            fn = std::move(it->second.fn);
            _timers.erase(it);
        }
        ErrorChannel::guard([&] { fn(); });
    }
}

}  // namespace platform
