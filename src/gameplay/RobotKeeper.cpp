/*
 * Parries the ball with the robot's own sound.
 */
#include "gameplay/RobotKeeper.h"

namespace gameplay {

void RobotKeeper::bounceBall() {
    parry(BLOCK_SOUND);
}

}  // namespace gameplay
