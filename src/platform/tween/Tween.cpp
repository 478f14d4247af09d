/*
 * Carries one tween from its delay through its cycles to its end. advanceTime() sums the seconds,
 * calls begin() once the delay has passed, derives cycle and progress from that sum and writes the
 * properties through apply(). Callbacks may end the tween in the middle of a step, so `_done` is
 * tested again after several of them. Ending a tween only sets that flag and detaches it from its
 * juggler; the Tweener frees it later.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ErrorChannel.h"
#include "platform/tween/Tweener.h"

namespace platform {

namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less than 1 but must
// count as 1.
constexpr double EPSILON = 1e-9;

// While one exists, Tweener::collectFinished() frees nothing, so a tween outlives its own methods
// even if a callback ends it.
struct Running {
    Running() { ++Tweener::runningDepth(); }
    ~Running() { --Tweener::runningDepth(); }
};

void call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may kill this tween
    ErrorChannel::guard(copy);
}
}  // namespace

Tween::Tween(uint64_t id, const void* target, double duration, std::vector<TweenProperty> props, Form form,
             TweenOptions options)
    : _id(id),
      _target(target),
      _duration(std::max(0.0, duration)),
      _props(std::move(props)),
      _form(form),
      _o(std::move(options)) {
    _paused = _o.paused;
    _o.delay = std::max(0.0, _o.delay);
    _o.repeatDelay = std::max(0.0, _o.repeatDelay);
    if (_o.repeat < -1) _o.repeat = -1;
}

double Tween::totalDuration() const {
    if (_o.repeat < 0) return -1;
    // No repeat delay follows the last cycle: delay 1, duration 2, repeat 2 and repeatDelay 0.5
    // give 1 + 6 + 1 = 8.
    return _o.delay + _duration * (_o.repeat + 1) + _o.repeatDelay * _o.repeat;
}

bool Tween::drives(const std::string& key) const {
    return std::any_of(_props.begin(), _props.end(), [&](const TweenProperty& p) { return p.key == key; });
}

void Tween::begin() {
    if (_started) return;
    _started = true;
    for (auto& p : _props) {
        double now = p.get ? p.get() : 0;
        if (_form == Form::To) {
            p.start = now;
            p.end = p.value;
        } else {
            p.start = p.value;
            p.end = now;
        }
    }
    // Take over: older running tweens of the target let go of these properties.
    for (Tween* other : Tweener::tweensRunningOn(_target)) {
        // Tweens still waiting for their delay keep their properties; they take over in turn when
        // they begin.
        if (other == this || other->_done || !other->_started) continue;
        auto& op = other->_props;
        op.erase(std::remove_if(op.begin(), op.end(), [&](const TweenProperty& p) { return drives(p.key); }),
                 op.end());
        // Ended by kill(), so a tween that has lost all its properties never calls onComplete.
        if (op.empty()) other->kill();
    }
    if (_form == Form::From) apply(0, 0);
}

void Tween::apply(double progress, int cycle) {
    // Odd cycles run backwards under yoyo: progress 0.25 in cycle 1 is eased as 0.75.
    double q = (_o.yoyo && (cycle % 2) == 1) ? 1 - progress : progress;
    double e = _o.easeFunction ? _o.easeFunction(q) : Easing::apply(_o.ease, q);
    // Pins the ends, so a custom ease function cannot miss the exact start and end values.
    if (q >= 1) e = 1;
    if (q <= 0) e = 0;
    // A setter may start another tween that erases entries from `_props`; hence the index checked
    // each round and the copied setter.
    for (size_t i = 0; i < _props.size(); ++i) {
        TweenProperty& p = _props[i];
        double v = p.start + (p.end - p.start) * e;
        if (p.set) {
            auto set = p.set;
            ErrorChannel::guard([&] { set(v); });
        }
    }
}

void Tween::detach() {
    if (_o.juggler) _o.juggler->remove(this);
}

void Tween::kill() {
    if (_done) return;
    _done = true;
    detach();
}

void Tween::complete(int lastCycle) {
    // With yoyo and an odd last cycle this lands on the start values.
    apply(1, lastCycle);
    call(_o.onUpdate);
    _done = true;
    detach();
    call(_o.onComplete);
}

void Tween::finish() {
    if (_done) return;
    Running running;
    // The delay may not have passed yet, so the start and end values may still have to be read.
    begin();
    if (!_startFired) {
        _startFired = true;
        call(_o.onStart);
        if (_done) return;
    }
    complete(_o.repeat < 0 ? 0 : _o.repeat);
}

void Tween::advanceTime(double seconds) {
    if (_done || _paused) return;
    Running running;
    _elapsed += seconds;
    if (!_started) {
        if (_elapsed + EPSILON < _o.delay) return;
        begin();
        if (_done) return;
    }
    if (!_startFired) {
        _startFired = true;
        call(_o.onStart);
        if (_done) return;
    }
    double local = _elapsed - _o.delay;
    double cycleLength = _duration + _o.repeatDelay;
    int lastCycle = _o.repeat;
    if (lastCycle >= 0) {
        double total = _duration * (lastCycle + 1) + _o.repeatDelay * lastCycle;
        if (local + EPSILON >= total) {
            // One long tick can skip several cycles; their onRepeat calls are made up before
            // completion.
            while (_cycle < lastCycle && !_done) {
                ++_cycle;
                call(_o.onRepeat);
            }
            if (!_done) complete(lastCycle);
            return;
        }
    }
    if (cycleLength <= 0) {  // a tween of no length repeating for ever: one cycle a tick
        ++_cycle;
        call(_o.onRepeat);
        if (!_done) apply(1, _cycle);
        if (!_done) call(_o.onUpdate);
        return;
    }
    int cycle = static_cast<int>(std::floor((local + EPSILON) / cycleLength));
    if (lastCycle >= 0) cycle = std::min(cycle, lastCycle);
    while (_cycle < cycle && !_done) {
        ++_cycle;
        call(_o.onRepeat);
    }
    if (_done) return;
    // With duration 1 and repeatDelay 0.5, local time 3.2 is cycle 2 at progress 0.2. Local time
    // 1.2 is still cycle 0, and the clamp holds it at 1 through the repeat delay.
    double t = local - _cycle * cycleLength;
    double p = _duration > 0 ? std::clamp(t / _duration, 0.0, 1.0) : 1.0;
    apply(p, _cycle);
    call(_o.onUpdate);
}

}  // namespace platform
