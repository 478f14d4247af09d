/*
 * Advances registered objects on a scaled clock and owns the delayed calls among them. During a
 * tick, removal only empties slots and ended calls wait in _finished, because one of them may be
 * the code now running. compact() clears both after the outermost tick. Tweener is told when the
 * juggler is purged or destroyed.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/core/ErrorChannel.h"
#include "platform/tween/Tweener.h"

namespace platform {

Juggler::~Juggler() {
    // Tweens that ran on this clock cannot run any more.
    Tweener::jugglerGone(this);
}

// Ignoring duplicates keeps an object from being advanced twice in a tick.
void Juggler::add(IAnimatable* object) {
    if (!object || contains(object)) return;
    _objects.push_back(object);
}

void Juggler::remove(IAnimatable* object) {
    auto it = std::find(_objects.begin(), _objects.end(), object);
    if (it == _objects.end()) return;
    // During a tick the slot is emptied and compacted afterwards, keeping the loop's indices valid.
    if (_ticking)
        *it = nullptr;
    else
        _objects.erase(it);
}

bool Juggler::contains(const IAnimatable* object) const {
    return object && std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

// May be called from a delayed call's own function, so during a tick the calls are moved to
// _finished and not destroyed.
void Juggler::purge() {
    if (_ticking)
        std::fill(_objects.begin(), _objects.end(), nullptr);
    else
        _objects.clear();
    for (auto& [id, call] : _calls) _finished.push_back(std::move(call));
    _calls.clear();
    Tweener::jugglerPurged(this);
    if (!_ticking) _finished.clear();
}

size_t Juggler::size() const {
    return static_cast<size_t>(std::count_if(_objects.begin(), _objects.end(), [](auto* o) { return o; }));
}

// The raw pointer in _objects stays valid when the unique_ptr moves into the map, as the call
// itself does not move.
Juggler::CallId Juggler::delayCall(std::function<void()> fn, double delay, int repeatCount) {
    CallId id = _nextCall++;
    auto call = std::make_unique<DelayedCall>(std::move(fn), delay, repeatCount);
    add(call.get());
    _calls.emplace(id, std::move(call));
    return id;
}

bool Juggler::removeDelayedCall(CallId id) {
    auto it = _calls.find(id);
    if (it == _calls.end()) return false;
    remove(it->second.get());
    _finished.push_back(std::move(it->second));
    _calls.erase(it);
    if (!_ticking) _finished.clear();
    return true;
}

bool Juggler::hasDelayedCall(CallId id) const {
    return _calls.count(id) != 0;
}

void Juggler::advanceTime(double seconds) {
    if (_paused) return;
    // At rate 2, a tick of 0.5 s hands 1 s to each object.
    double dt = seconds * _rate;
    _elapsed += dt;
    size_t count = _objects.size();  // objects added during this tick wait for the next
    // A counter, not a flag: if an object advances this juggler again, the inner tick must not
    // compact the list the outer loop is indexing.
    ++_ticking;
    for (size_t i = 0; i < count && i < _objects.size(); ++i) {
        IAnimatable* o = _objects[i];
        if (o) ErrorChannel::guard([&] { o->advanceTime(dt); });
    }
    --_ticking;
    if (!_ticking) compact();
}

// Slots go before the calls they point to are freed by _finished.clear(), so _objects keeps no
// dangling pointer to them.
void Juggler::compact() {
    for (auto it = _calls.begin(); it != _calls.end();) {
        if (it->second->isComplete()) {
            remove(it->second.get());
            _finished.push_back(std::move(it->second));
            it = _calls.erase(it);
        } else {
            ++it;
        }
    }
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
    _finished.clear();
    Tweener::collectFinished();
}

}  // namespace platform
