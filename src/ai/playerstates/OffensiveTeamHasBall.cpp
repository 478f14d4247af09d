/*
 * Steers a player while his side has the ball: checkState claims the frame, run picks one
 * destination, reset forgets the pass and the free-tile target. A pending pass comes first and
 * ends the frame early; otherwise the support spot is worked out from the ball, the player's post
 * and the last defender. The constructor keeps pointers to the brain's own vectors, so a changed
 * post counts from the next run.
 */
#include "ai/playerstates/OffensiveTeamHasBall.h"

#include <cmath>
#include <limits>

#include "ai/PlayerAI.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"

namespace ai {

OffensiveTeamHasBall::OffensiveTeamHasBall(const PlayerAIStateArgs& args)
    : PlayerAIState(args),
      _fieldPlayer(&args.brain.fieldPlayer()),
      _positionCoef(&args.positionCoef),
      _offensivePosition(&args.offensivePosition),
      _oppositeGoalCenter(&args.oppositeGoalCenter),
      _teamArea(&args.teamArea) {}

bool OffensiveTeamHasBall::checkState() {
    gameplay::Player* c = _ball->ballController();
    gameplay::Player* pc = _ball->previousBallController();
    // The previous controller counts too, so the state holds while a pass is rolling and nobody
    // controls the ball. Nothing here rules out an opponent who has just taken it from a
    // team-mate; that case must be claimed by a slot asked earlier.
    if (c == _fieldPlayer || pc == _fieldPlayer) return false;
    return _playerAI->hasTeamate(c) || _playerAI->hasTeamate(pc);
}

void OffensiveTeamHasBall::reset() {
    _fieldPlayer->resetPassDestination();
    _playerAI->clearUnmarkedTarget();
}

void OffensiveTeamHasBall::run() {
    gameplay::FieldPlayer& me = *_fieldPlayer;
    const math::Vector2D& bp = _ball->position();
    const math::Vector2D& pass = me.passDestination();
    // Both tests are needed: a fast ball passing close by has not arrived, nor has a slow one
    // still far off.
    const bool arrived = _ball->velocity().Length() < ARRIVED_BALL_SPEED &&
                         bp.distance(me.position()) < ARRIVED_BALL_WIDTHS * me.width;
    // An x of NaN means no pass is expected. Once at the meeting point he gets no new destination
    // but still returns, waiting there for the ball.
    if (!std::isnan(pass.x) && !arrived) {
        if (!me.reachedPosition(pass)) _playerAI->setDestinationWithInertia(pass.x, pass.y);
        return;
    }
    me.resetPassDestination();

    const int n = _playerAI->normal();
    const double H = _teamArea->height;
    const double gy = _oppositeGoalCenter->y;
    // With n = 1, H = 300, the ball at 400 and a coefficient of 0.2, the line is 400 - 210 + 60 =
    // 250. A coefficient of 0.7 puts him level with the ball.
    double y0 = bp.y + n * H * -SUPPORT_COEF + n * H * _positionCoef->y;
    gameplay::FieldPlayer* last = _playerAI->lastOpponentDefender;
    const double dSpot = std::fabs(y0 - gy);
    double dRef = std::fabs(bp.y - gy);
    if (last) dRef = std::fmin(dRef, std::fabs(last->position().y - gy));
    double limit = std::numeric_limits<double>::quiet_NaN();
    // Never beyond the last defender when the support line would pass both him and the ball.
    if (last && dRef > dSpot) {
        // Continuing with the goal line at 0 and the last defender at 280: the nearer of ball and
        // defender is 280 from goal, more than 250, so the line falls back to 280. In other cases
        // limit stays NaN.
        y0 = last->position().y;
        limit = y0;
    }
    const double y = _playerAI->limitY(y0);
    const double x = _playerAI->computeDeltaX(_offensivePosition->x, PlayerAI::POSX_MAX_MOVE);

    gameplay::Player* c = _ball->ballController();
    const double swap = SWAP_WIDTHS * me.width;
    // Posts are exchanged only when the carrier is near this player and this player is near his
    // own spot. x and y are already fixed, so this frame still steers for the old post.
    if (c && c->position().distance(me.position()) < swap &&
        math::Vector2D::distanceBetween(me.position().x, me.position().y, x, y) < swap)
        _playerAI->permute(_playerAI->brainOf(c));

    if (std::fabs(me.position().y - gy) < H * NEAR_GOAL_COEF)
        _playerAI->goToUnmarkedPosition(x, y, limit);
    else
        _playerAI->move(x, y);
}

}  // namespace ai
