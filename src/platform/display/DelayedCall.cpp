#include "platform/display/DelayedCall.h"

#include <algorithm>

namespace platform {

namespace {
// Sums of 1/60 s steps miss round delays by a hair; they still count as reached.
constexpr double EPSILON = 1e-9;
}  // namespace

DelayedCall::DelayedCall(std::function<void()> call, double delay, int repeatCount) {
    reset(std::move(call), delay, repeatCount);
}

void DelayedCall::reset(std::function<void()> call, double delay, int repeatCount) {
    _call = std::move(call);
    _totalTime = std::max(0.0, delay);
    _currentTime = 0;
    _repeatCount = std::max(0, repeatCount);
    _complete = false;
}

void DelayedCall::advanceTime(double seconds) {
    if (_complete) return;
    _currentTime += seconds;
    if (_currentTime + EPSILON < _totalTime) return;
    if (_repeatCount == 1) {
        _complete = true;
    } else {
        if (_repeatCount > 1) --_repeatCount;
        _currentTime = _totalTime > 0 ? std::min(_currentTime - _totalTime, _totalTime) : 0;
    }
    // Copied: the call may reset or free this object's owner.
    auto call = _call;
    if (call) call();
}

}  // namespace platform
