#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/core/ErrorChannel.h"

namespace platform {

namespace {
// The dispatchers running their listeners, innermost last, each with the flag its destruction sets:
// a listener may free the very object it listens on (a button that closes its screen at once).
struct Running {
    const EventDispatcher* dispatcher;
    bool* destroyed;
};
std::vector<Running>& running() {
    static thread_local std::vector<Running> r;
    return r;
}
}  // namespace

EventDispatcher::~EventDispatcher() {
    for (Running& r : running())
        if (r.dispatcher == this) *r.destroyed = true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, ListenerOptions options) {
    ListenerId id = _nextId++;
    auto entry = std::make_shared<Entry>(Entry{id, std::move(fn), options, false});
    auto& list = _listeners[type];
    // Keep the list sorted by priority, stable for equal priorities.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const auto& e) { return e->options.priority < options.priority; });
    list.insert(pos, std::move(entry));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& [type, list] : _listeners) {
        for (auto& e : list) {
            if (e->id == id && !e->removed) {
                e->removed = true;
                _needsCompact = true;
                if (_dispatchDepth == 0) compact();
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = _listeners.find(type);
    if (it == _listeners.end()) return;
    for (auto& e : it->second) e->removed = true;
    _needsCompact = true;
    if (_dispatchDepth == 0) compact();
}

void EventDispatcher::removeListenersOf(const void* owner) {
    if (!owner) return;
    for (auto& [type, list] : _listeners)
        for (auto& e : list)
            if (e->options.owner == owner) e->removed = true;
    _needsCompact = true;
    if (_dispatchDepth == 0) compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : _listeners)
        for (auto& e : list) e->removed = true;
    _needsCompact = true;
    if (_dispatchDepth == 0) compact();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return listenerCount(type) > 0;
}

size_t EventDispatcher::listenerCount(const std::string& type) const {
    auto it = _listeners.find(type);
    if (it == _listeners.end()) return 0;
    return std::count_if(it->second.begin(), it->second.end(), [](const auto& e) { return !e->removed; });
}

void EventDispatcher::compact() {
    if (!_needsCompact) return;
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }),
                   list.end());
        it = list.empty() ? _listeners.erase(it) : std::next(it);
    }
    _needsCompact = false;
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
    auto it = _listeners.find(event.type());
    if (it == _listeners.end()) return;
    // A snapshot: listeners added now wait for the next event; removed ones are skipped.
    List snapshot = it->second;
    ++_dispatchDepth;
    bool destroyed = false;
    running().push_back({this, &destroyed});
    for (auto& e : snapshot) {
        if (e->removed || e->options.useCapture != capturePhase) continue;
        if (e->options.once) {
            e->removed = true;
            _needsCompact = true;
        }
        event.setCurrentTarget(this);
        ErrorChannel::guard([&] { e->fn(event); });
        if (destroyed) {
            // Freed by a listener: nothing of it is touched again, and the event goes no further,
            // since what lay beyond it may have gone with it.
            running().pop_back();
            event.stopPropagation();
            return;
        }
        if (event.immediatePropagationStopped()) break;
    }
    running().pop_back();
    --_dispatchDepth;
    if (_dispatchDepth == 0) compact();
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.setTarget(this);
    event.setPhase(Event::Phase::AtTarget);
    invokeListeners(event, false);
}

void EventDispatcher::dispatchEventWith(const std::string& type, std::any data, bool bubbles) {
    Event e(type, std::move(data), bubbles);
    dispatchEvent(e);
}

}  // namespace platform
