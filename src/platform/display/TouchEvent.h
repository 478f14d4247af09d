#pragma once
#include <optional>
#include <vector>

#include "platform/display/Touch.h"
#include "platform/events/Event.h"

namespace platform {

// "touch": carries every current touch, in the order they began (a stick can follow its touch by
// its index in this list). It bubbles from a touch's target up to the stage.
class TouchEvent : public Event {
  public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches, bool shift = false, bool ctrl = false)
        : Event(TOUCH, {}, true), _touches(std::move(touches)), _shift(shift), _ctrl(ctrl) {}

    const std::vector<Touch>& touches() const { return _touches; }
    // The touches whose target is `target` or inside it (null: all), optionally of one phase.
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    // True when some touch targets the object or its inside.
    bool interactsWith(const DisplayObject* target) const;
    bool shiftKey() const { return _shift; }
    bool ctrlKey() const { return _ctrl; }

    // The touch event inside a plain listener's event, or null.
    static TouchEvent* from(Event& e) { return dynamic_cast<TouchEvent*>(&e); }
    static const TouchEvent* from(const Event& e) { return dynamic_cast<const TouchEvent*>(&e); }

  private:
    std::vector<Touch> _touches;
    bool _shift, _ctrl;
};

}  // namespace platform
