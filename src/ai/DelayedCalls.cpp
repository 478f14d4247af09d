/*
 * Schedules callbacks on the match clock and keeps a record of each until it fires or is
 * cancelled.
 */
#include "ai/DelayedCalls.h"

#include <algorithm>

#include "model/GameSession.h"
#include "model/GameSessionClock.h"

namespace ai {

DelayedCalls::~DelayedCalls() {
    cancelAll();
}

int DelayedCalls::later(std::function<void()> fn, double delayMs) {
    // The scheduler's id is known only after the closure is built, so the closure finds its record
    // by this token instead.
    int token = ++_nextToken;
    int id = model::GameSession::delegateTimeout(
        [this, token, fn = std::move(fn)] {
            auto it = std::find_if(_timers.begin(), _timers.end(),
                                   [token](const Timer& t) { return t.token == token; });
            // The record goes before fn runs, so fn may schedule or cancel calls without meeting
            // its own entry.
            if (it != _timers.end()) _timers.erase(it);
            fn();
        },
        delayMs);
    _timers.push_back({token, id, model::GameSession::sharedClock()->serial()});
    return id;
}

void DelayedCalls::cancelAll() {
    // A replaced clock runs nothing more; only the current one can still call back.
    model::GameSessionClock* clock = model::GameSession::sharedClock();
    for (const Timer& t : _timers)
        if (clock && clock->serial() == t.clock) clock->cancel(t.id);
    _timers.clear();
}

}  // namespace ai
