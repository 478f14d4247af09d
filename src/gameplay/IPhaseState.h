#pragma once
#include <string_view>

namespace gameplay {

// The current phase of a side, as the engine reads it.
class IPhaseState {
  public:
    virtual ~IPhaseState() = default;
    // The phase key ("phase_play", "phase_fail", ...); the walk-on reads "phase_init".
    virtual std::string_view type() const = 0;
    // True in the phases of play: "phase_play", "phase_fail" and "phase_goal".
    virtual bool isGame() const = 0;
    // Whether the phase swallows a touch event of the sticks ("tap", "started", "ended").
    virtual bool recieveTouch(std::string_view event) = 0;
};

}  // namespace gameplay
