/*
 * Overwrites the reaction time once the base constructor has run.
 */
#include "ai/playerstates/RobotDefensiveState.h"

namespace ai {

RobotDefensiveState::RobotDefensiveState(const PlayerAIStateArgs& args) : DefensiveState(args) {
    _reactionTime = TACKLE_DELAY;
}

}  // namespace ai
