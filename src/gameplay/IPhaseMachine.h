#pragma once
#include <optional>
#include <string_view>

#include "gameplay/IPhaseState.h"

namespace gameplay {

class Player;

// The phase machine of one side: walk-on, kick-off, play, celebration, walk-off. Its phases hand
// each player the agent of the phase, or leave him to his AI.
class IPhaseMachine {
  public:
    static constexpr const char* PLAY = "phase_play";
    static constexpr const char* FAIL = "phase_fail";
    static constexpr const char* GOAL = "phase_goal";
    static constexpr const char* HOME = "phase_home";
    static constexpr const char* INIT = "phase_init";
    static constexpr const char* ENTER = "phase_enter";

    virtual ~IPhaseMachine() = default;
    // Makes the keyed phase current and resets its agents.
    virtual void submit(std::string_view context) = 0;
    // No value when the current phase has no agent for the player (his AI plays him); otherwise the
    // agent's answer for this frame: "" or the event the frame produced.
    virtual std::optional<std::string_view> update(Player& pl) = 0;
    virtual IPhaseState& current() = 0;
    virtual bool human() const = 0;
    // Sets the human flag and resets the current phase's agents with it.
    virtual void setHuman(bool value) = 0;
    virtual void dispose() = 0;
};

}  // namespace gameplay
