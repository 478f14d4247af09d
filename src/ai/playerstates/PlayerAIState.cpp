/*
 * Keeps three tables of factories, one per kind of player, from which a brain makes its four
 * states. Each accessor calls build first, so the tables are filled on first use whichever is
 * asked for. The virtual methods do nothing by default and checkState refuses, so a state
 * overrides just what concerns its slot.
 */
#include "ai/playerstates/PlayerAIState.h"

#include "ai/playerstates/DefensiveState.h"
#include "ai/playerstates/KeeperHasBall.h"
#include "ai/playerstates/OffensiveHasBall.h"
#include "ai/playerstates/OffensiveTeamHasBall.h"
#include "ai/playerstates/RobotDefensiveState.h"
#include "ai/playerstates/ZombieDefensiveState.h"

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
    // The order must match the slot constants, keeper 0 to team-mate 3, since the sets are indexed
    // by them.
    s_default = {&make<KeeperHasBall>, &make<DefensiveState>, &make<OffensiveHasBall>,
                 &make<OffensiveTeamHasBall>};
    // Copied after the default set is filled; copied earlier, the other three slots would be null.
    s_robot = s_default;
    s_robot[DEFENSIVE] = &make<RobotDefensiveState>;
    s_zombie = s_default;
    s_zombie[DEFENSIVE] = &make<ZombieDefensiveState>;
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
