#include "kw/scheduler/Scheduler.h"

#include "platform/stage/NativeStage.h"

namespace kw {

Scheduler::Scheduler(std::function<bool()> busy, std::function<int64_t()> clockMs,
                     std::function<bool()> clockStandsStill)
    : _busy(std::move(busy)), _clock(std::move(clockMs)), _clockStandsStill(std::move(clockStandsStill)) {
    if (!_busy) _busy = [] { return false; };
    if (!_clock) {
        _clock = [] { return platform::NativeStage::instance().clock().millisNow(); };
        _clockStandsStill = [] { return platform::NativeStage::instance().clock().isVirtual(); };
    }
}

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::add(std::unique_ptr<ITask> task) {
    if (_count < _tasks.size())
        _tasks[_count] = std::move(task);
    else
        _tasks.push_back(std::move(task));
    ++_count;
}

void Scheduler::addNext(std::unique_ptr<ITask> task) {
    _tasks.insert(_tasks.begin() + _cursor, std::move(task));
    ++_count;
}

void Scheduler::performTask(uint32_t maxDuration) {
    const int64_t t0 = _clock();
    auto overBudget = [&] { return _clock() - t0 > static_cast<int64_t>(maxDuration); };
    bool worked = false;
    while (_busy()) {
        worked = true;
        if (overBudget()) return;
    }
    // A long task starts only early in a poll (or first in it): begun late it would carry the poll
    // far past its budget. On a clock that stands still within a frame it always starts.
    auto late = [&] { return worked && _clock() - t0 > static_cast<int64_t>(maxDuration / 4); };
    // A clock that stands still within a frame never sees the budget spent: there a started
    // drawing ends the poll, else a headless run would load a scene in one poll and every scripted
    // input and screenshot of a later frame would land elsewhere.
    const bool stillClock = _clockStandsStill && _clockStandsStill();
    while (_cursor < _count) {
        ITask* task = _tasks[_cursor].get();
        if (task && task->runsLong() && late()) return;
        ++_cursor;
        if (!task) continue;
        task->perform();
        worked = true;
        if (stillClock) {
            if (_busy() || overBudget()) return;
            continue;
        }
        if (overBudget()) return;
        // The drawing this task started is finished before the next task, as far as the budget goes.
        bool sliced = false;
        while (_busy()) {
            sliced = true;
            if (overBudget()) return;
        }
        // Large art comes in runs, and a large drawing begun late would carry the poll far past its
        // budget: after a sliced drawing the next task starts only in the first half of the poll.
        if (sliced && _clock() - t0 > static_cast<int64_t>(maxDuration / 2)) return;
    }
}

double Scheduler::progress() const {
    return _count == 0 ? 1.0 : static_cast<double>(_cursor) / _count;
}

void Scheduler::clear() {
    for (size_t i = _count; i-- > 0;) {
        if (i < _tasks.size() && _tasks[i]) {
            _tasks[i]->dispose();
            _tasks[i].reset();
        }
    }
    _cursor = 0;
    _count = 0;
}

}  // namespace kw
