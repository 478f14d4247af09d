#pragma once
#include <string_view>

namespace platform {
class Event;
}

namespace gameplay {

// The phase a side is in, as the side, the markers and the match screen read it.
class IPhaseState {
  public:
    virtual ~IPhaseState() = default;
    // The phase key the state reports (the walk-on reports "phase_init").
    virtual std::string_view type() const = 0;
    // The match is on: the touch controls and the replay recording follow the down side's state.
    virtual bool isGame() const = 0;
    // True when the phase swallows this touch of the user's side ("tap", "started", "ended").
    virtual bool recieveTouch(const platform::Event& event) = 0;
};

}  // namespace gameplay
