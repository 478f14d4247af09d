#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

using ListenerId = uint64_t;
using Listener = std::function<void(Event&)>;

struct ListenerOptions {
    int priority = 0;             // higher first; equal priorities in the order added
    const void* owner = nullptr;  // lets one call remove every listener of an object
    bool once = false;            // removed before its first call
    bool useCapture = false;      // display objects: listen in the capture phase
};

// Synchronous named events. Adding or removing listeners while an event is delivered is safe:
// a listener added during delivery first hears the next event; a removed one is not called again.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerId addEventListener(const std::string& type, Listener fn, ListenerOptions options = {});
    ListenerId addEventListener(const std::string& type, Listener fn, int priority) {
        return addEventListener(type, std::move(fn), ListenerOptions{priority});
    }
    ListenerId addEventListenerOnce(const std::string& type, Listener fn, int priority = 0) {
        ListenerOptions o;
        o.priority = priority;
        o.once = true;
        return addEventListener(type, std::move(fn), o);
    }

    bool removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeListenersOf(const void* owner);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    size_t listenerCount(const std::string& type) const;

    // Delivers at this dispatcher; display objects override it to travel the tree.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, std::any data = {}, bool bubbles = false);

    // Calls this dispatcher's listeners for the event's current phase (used by tree dispatch).
    void invokeListeners(Event& event, bool capturePhase);

  private:
    struct Entry {
        ListenerId id;
        Listener fn;
        ListenerOptions options;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    std::map<std::string, List> _listeners;
    ListenerId _nextId = 1;
    int _dispatchDepth = 0;
    bool _needsCompact = false;
    void compact();
};

}  // namespace platform
