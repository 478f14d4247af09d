#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/core/ErrorChannel.h"

namespace platform {

void Juggler::add(IAnimatable* object) {
    if (!object || contains(object)) return;
    _objects.push_back(object);
}

void Juggler::remove(IAnimatable* object) {
    auto it = std::find(_objects.begin(), _objects.end(), object);
    if (it == _objects.end()) return;
    // During a tick the slot is emptied and compacted afterwards, keeping the loop's indices valid.
    if (_ticking) *it = nullptr;
    else _objects.erase(it);
}

bool Juggler::contains(const IAnimatable* object) const {
    return object && std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

void Juggler::purge() {
    if (_ticking) std::fill(_objects.begin(), _objects.end(), nullptr);
    else _objects.clear();
}

size_t Juggler::size() const {
    return static_cast<size_t>(std::count_if(_objects.begin(), _objects.end(), [](auto* o) { return o; }));
}

void Juggler::advanceTime(double seconds) {
    if (_paused) return;
    double dt = seconds * _rate;
    _elapsed += dt;
    size_t count = _objects.size();  // objects added during this tick wait for the next
    ++_ticking;
    for (size_t i = 0; i < count; ++i) {
        IAnimatable* o = _objects[i];
        if (o) ErrorChannel::guard([&] { o->advanceTime(dt); });
    }
    --_ticking;
    if (!_ticking) _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
}

}  // namespace platform
