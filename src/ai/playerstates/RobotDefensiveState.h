#pragma once
#include "ai/playerstates/DefensiveState.h"

namespace ai {

// A robot defends as anybody does, but a second passes between deciding to tackle and the tackle,
// whatever his reaction time.
class RobotDefensiveState : public DefensiveState {
  public:
    static constexpr int TACKLE_DELAY = 1000;  // ms

    explicit RobotDefensiveState(const PlayerAIStateArgs& args);
};

}  // namespace ai
