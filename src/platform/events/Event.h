#pragma once
#include <any>
#include <string>
#include <utility>

namespace platform {

class EventDispatcher;

// A named event carrying one value. Display objects route it through capture, target and
// bubble phases; plain dispatchers deliver it at the target only.
class Event {
  public:
    // A load or read finished, or failed (the reason is the data).
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    explicit Event(std::string type, std::any data = {}, bool bubbles = false)
        : _type(std::move(type)), _data(std::move(data)), _bubbles(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    const std::any& data() const { return _data; }
    std::any& data() { return _data; }
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }
    bool bubbles() const { return _bubbles; }

    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    Phase phase() const { return _phase; }

    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    bool propagationStopped() const { return _stopped; }
    bool immediatePropagationStopped() const { return _stoppedNow; }

    // Set by the dispatchers while the event travels.
    void setTarget(EventDispatcher* t) { _target = t; }
    void setCurrentTarget(EventDispatcher* t) { _currentTarget = t; }
    void setPhase(Phase p) { _phase = p; }
    void resetPropagation() { _stopped = _stoppedNow = false; }

  private:
    std::string _type;
    std::any _data;
    bool _bubbles;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    Phase _phase = Phase::None;
    bool _stopped = false;
    bool _stoppedNow = false;
};

}  // namespace platform
