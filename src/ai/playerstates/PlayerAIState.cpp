#include "ai/playerstates/PlayerAIState.h"

namespace ai {

namespace {
StrategySet s_default{};
StrategySet s_robot{};
StrategySet s_zombie{};
bool s_built = false;
}  // namespace

void PlayerAIState::build() {
    if (s_built) return;
    s_built = true;
    // The base state never applies: a slot that holds it leaves the player to his steering.
    s_default.fill(&make<PlayerAIState>);
    s_robot = s_default;
    s_zombie = s_default;
}

const StrategySet& PlayerAIState::defaultSet() {
    build();
    return s_default;
}

const StrategySet& PlayerAIState::robotSet() {
    build();
    return s_robot;
}

const StrategySet& PlayerAIState::zombieSet() {
    build();
    return s_zombie;
}

PlayerAIState::PlayerAIState(const PlayerAIStateArgs& args) : _playerAI(&args.brain), _ball(&args.ball) {}

bool PlayerAIState::checkState() {
    return false;
}

void PlayerAIState::run() {}

void PlayerAIState::reset() {}

void PlayerAIState::setPress(int) {}

void PlayerAIState::setActionOnBall(bool) {}

void PlayerAIState::shoot() {}

}  // namespace ai
