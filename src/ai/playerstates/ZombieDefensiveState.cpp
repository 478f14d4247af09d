/*
 * Aims the tackle at the ball's controller, falling back on the ordinary angle when there is none.
 */
#include "ai/playerstates/ZombieDefensiveState.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"

namespace ai {

ZombieDefensiveState::ZombieDefensiveState(const PlayerAIStateArgs& args) : DefensiveState(args) {}

double ZombieDefensiveState::computeTackleAngle() const {
    if (gameplay::Player* c = _ball->ballController())
        return math::Vector2D::angleBetween(_fieldPlayer->position(), c->position());
    return DefensiveState::computeTackleAngle();
}

void ZombieDefensiveState::tackle(double) {
    _tackleTimeoutId = -1;
    // The angle passed in is ignored and taken afresh. The sine is negated: an angle of pi/2
    // tackles along (0, -1).
    double a = computeTackleAngle();
    _fieldPlayer->tackle(std::cos(a), -std::sin(a));
}

}  // namespace ai
