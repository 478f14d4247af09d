/*
 * Queues callbacks until open(), then runs them once in the order they came, each through the
 * error channel's guard.
 */
#include "app/ProfileGate.h"

#include "platform/core/ErrorChannel.h"

namespace app {

void ProfileGate::whenLoaded(std::function<void()> fn) {
    if (_open) return fn();
    _waiting.push_back(std::move(fn));
}

void ProfileGate::open() {
    if (_open) return;
    // Set before the loop, so a callback that calls whenLoaded() gets its work run at once.
    _open = true;
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& fn : waiting) platform::ErrorChannel::guard(fn);
}

}  // namespace app
