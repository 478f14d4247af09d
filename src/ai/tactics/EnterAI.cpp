/*
 * Walks a player to the place he held when reset was called, then turns him by the half he stands
 * in.
 */
#include "ai/tactics/EnterAI.h"

#include "gameplay/Ground.h"
#include "gameplay/Player.h"

namespace ai {

EnterAI::EnterAI(gameplay::Player& pl, gameplay::Ground& ground) : BackAI(pl, ground) {}

void EnterAI::reset(bool) {
    const math::Vector2D& p = _player->position();
    // The post must be stored before translate moves the player. Others than field players stay
    // put, already at their destination.
    _dest.set(p.x, p.y);
    if (_player->asFieldPlayer()) _player->translate(_ground->fieldWidth, _ground->fieldHeight / 2);
}

std::string_view EnterAI::update() {
    if (!_player->reachedPosition(_dest))
        stepToward(_dest.x, _dest.y);
    else
        _player->rotate(_player->position().y > _ground->fieldHeight / 2 ? 0 : -PI);
    return {};
}

}  // namespace ai
