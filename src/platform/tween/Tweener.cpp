/*
 * Owns the tweens and steps those that have no juggler. make() files a new tween in a list and an
 * id map, and advanceTime() steps a snapshot of the list. Ending a tween only marks it done;
 * collectFinished() later takes it out of both containers and destroys it. runningDepth() counts
 * the steps in progress, and no tween is freed while it is above 0, which keeps raw pointers valid
 * during callbacks. No lock guards this shared state, so calls belong on one thread.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

#include "platform/core/ErrorChannel.h"
#include "platform/core/NeverDestroyed.h"

namespace platform {

namespace {
// Display objects still ask for their tweens while static objects go away at exit.
std::unique_ptr<Tweener>& current() {
    static NeverDestroyed<std::unique_ptr<Tweener>> tweener;
    return tweener.get();
}
}  // namespace

// A count, not a flag, because steps nest: a callback that finishes another tween during a tick
// raises it to 2.
int& Tweener::runningDepth() {
    static int depth = 0;
    return depth;
}

Tweener& Tweener::instance() {
    if (!current()) current() = std::unique_ptr<Tweener>(new Tweener());
    return *current();
}

void Tweener::reset() {
    // Reads current() directly, as instance() would create a Tweener just to drop it.
    Tweener* self = current().get();
    if (!self) return;
    for (auto& t : self->_tweens) t->kill();
    // Inside a running step the tweens are only killed; the Tweener stays, since its methods are
    // still on the stack.
    if (runningDepth() == 0) current().reset();
}

TweenHandle Tweener::make(const void* target, double duration, std::vector<TweenProperty> props,
                          Tween::Form form, TweenOptions options) {
    uint64_t id = _nextId++;
    // Read now, because `options` is moved into the tween below.
    IJuggler* juggler = options.juggler;
    // With a delay of 0.5 a "to" tween begins on a later tick, while a "from" tween begins here
    // and shows its start values at once.
    bool startNow = form == Tween::Form::From || options.delay <= 0;
    std::unique_ptr<Tween> t(new Tween(id, target, duration, std::move(props), form, std::move(options)));
    Tween* raw = t.get();
    _tweens.push_back(std::move(t));
    _byId[id] = raw;
    if (juggler) juggler->add(raw);
    if (startNow) {
        // begin() can run setters that call back into the Tweener; the raised depth keeps `raw`
        // alive meanwhile.
        ++runningDepth();
        raw->begin();
        --runningDepth();
    }
    return {id};
}

TweenHandle Tweener::to(const void* target, double duration, std::vector<TweenProperty> props,
                        TweenOptions options) {
    return instance().make(target, duration, std::move(props), Tween::Form::To, std::move(options));
}

TweenHandle Tweener::from(const void* target, double duration, std::vector<TweenProperty> props,
                          TweenOptions options) {
    return instance().make(target, duration, std::move(props), Tween::Form::From, std::move(options));
}

std::vector<Tween*> Tweener::tweensRunningOn(const void* target) {
    // Returns a copy, so callers may kill or add tweens while looping. Delayed and paused tweens
    // are included; a null target yields none.
    std::vector<Tween*> out;
    Tweener* self = current().get();
    if (!self || !target) return out;
    for (auto& t : self->_tweens)
        if (t->_target == target && !t->_done) out.push_back(t.get());
    return out;
}

void Tweener::killTweensOf(const void* target) {
    for (Tween* t : tweensRunningOn(target)) t->kill();
}

void Tweener::finishTweensOf(const void* target) {
    // A callback may end a later tween in this list; its finish() then returns at once. Collecting
    // waits until after the loop because the remaining raw pointers are still needed.
    for (Tween* t : tweensRunningOn(target)) t->finish();
    collectFinished();
}

bool Tweener::isTweening(const void* target) {
    return !tweensRunningOn(target).empty();
}

std::vector<TweenHandle> Tweener::tweensOf(const void* target) {
    std::vector<TweenHandle> out;
    for (Tween* t : tweensRunningOn(target)) out.push_back({t->id()});
    return out;
}

size_t Tweener::activeCount() {
    Tweener* self = current().get();
    if (!self) return 0;
    return static_cast<size_t>(
        std::count_if(self->_tweens.begin(), self->_tweens.end(), [](const auto& t) { return !t->_done; }));
}

Tween* Tweener::find(uint64_t id) {
    Tweener* self = current().get();
    if (!self) return nullptr;
    auto it = self->_byId.find(id);
    // A finished tween counts as gone even while it waits in the map to be collected.
    if (it == self->_byId.end() || it->second->_done) return nullptr;
    return it->second;
}

void Tweener::advanceTime(double seconds) {
    // A snapshot: tweens made during this step start moving on the next.
    std::vector<Tween*> now;
    // Callbacks may append to `_tweens`, which would invalidate the iterators of a direct loop.
    now.reserve(_tweens.size());
    for (auto& t : _tweens)
        if (!t->_done && !t->_o.juggler) now.push_back(t.get());
    ++runningDepth();
    // Tests `_done` again, since an earlier tween's step may have ended this one.
    for (Tween* t : now)
        if (!t->_done) ErrorChannel::guard([&] { t->advanceTime(seconds); });
    --runningDepth();
    collectFinished();
}

void Tweener::collectFinished() {
    Tweener* self = current().get();
    // A nested call leaves the work to a later call made when no step is running.
    if (!self || runningDepth() > 0) return;
    // Ids are erased while the tweens can still be read. The stable partition keeps the living
    // ones in the order they were made, which finishTweensOf() follows.
    auto& list = self->_tweens;
    for (auto& t : list)
        if (t->_done) self->_byId.erase(t->_id);
    // The finished go only once the list is whole again: their callbacks may hold the last owner of
    // an object whose destructor asks the tweener for its own tweens.
    auto keep = std::stable_partition(list.begin(), list.end(), [](const auto& t) { return !t->_done; });
    std::vector<std::unique_ptr<Tween>> finished;
    finished.reserve(static_cast<size_t>(list.end() - keep));
    for (auto it = keep; it != list.end(); ++it) finished.push_back(std::move(*it));
    list.erase(keep, list.end());
}

void Tweener::jugglerGone(IJuggler* juggler) {
    Tweener* self = current().get();
    if (!self) return;
    for (auto& t : self->_tweens)
        if (t->_o.juggler == juggler) {
            // Sets the flag directly instead of calling kill(), which would call remove() on the
            // juggler that is going away.
            t->_o.juggler = nullptr;  // nothing to detach from any more
            t->_done = true;
        }
    collectFinished();
}

void Tweener::jugglerPurged(IJuggler* juggler) {
    Tweener* self = current().get();
    if (!self) return;
    // Here the juggler still exists, so kill() detaches each tween normally; they are freed by a
    // later collectFinished().
    for (auto& t : self->_tweens)
        if (t->_o.juggler == juggler) t->kill();
}

}  // namespace platform
