#pragma once
#include <optional>
#include <string_view>

#include "gameplay/IPhaseState.h"

namespace gameplay {

class Player;

// A side's phase machine as the side sees it: the AI supplies it. Each frame the side asks it for
// every field player and then the keeper; an answer means the phase scripts the player (and so the
// whole side this frame), a non-empty one is an event for the side to raise.
class IGamePhase {
  public:
    static constexpr const char* PLAY = "phase_play";
    static constexpr const char* FAIL = "phase_fail";
    static constexpr const char* GOAL = "phase_goal";
    static constexpr const char* HOME = "phase_home";
    static constexpr const char* INIT = "phase_init";
    static constexpr const char* ENTER = "phase_enter";

    virtual ~IGamePhase() = default;
    // Makes the keyed phase current and starts its scripts afresh, also when it already was.
    virtual void submit(std::string_view key) = 0;
    // Nothing when the current phase does not script the player; else "" or the event's name.
    virtual std::optional<std::string_view> update(Player& player) = 0;
    virtual IPhaseState& current() = 0;
    // The key last submitted.
    virtual std::string_view currentContext() const = 0;
    virtual bool human() const = 0;
    // Restarts the current phase's scripts with the new flag.
    virtual void setHuman(bool human) = 0;
    virtual void dispose() = 0;
};

}  // namespace gameplay
