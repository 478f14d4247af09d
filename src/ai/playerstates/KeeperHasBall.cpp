/*
 * Applies while the ball's drop flag is unset; each run sets the initial position as destination
 * and then updates toward it.
 */
#include "ai/playerstates/KeeperHasBall.h"

#include "ai/PlayerAI.h"
#include "gameplay/Ball.h"

namespace ai {

KeeperHasBall::KeeperHasBall(const PlayerAIStateArgs& args)
    : PlayerAIState(args), _initialPosition(&args.initialPosition) {}

bool KeeperHasBall::checkState() {
    return !_ball->drop;
}

void KeeperHasBall::run() {
    _playerAI->move(_initialPosition->x, _initialPosition->y);
    _playerAI->updateToDestination();
}

}  // namespace ai
