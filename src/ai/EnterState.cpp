/*
 * Gives the field players in list order, then the keeper if there is one, an EnterAI, in a state
 * not counted as game.
 */
#include "ai/EnterState.h"

#include "ai/tactics/EnterAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

EnterState::EnterState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper)
    : GameState(gameplay::IPhaseMachine::INIT, false) {
    for (gameplay::FieldPlayer* p : players) add<EnterAI>(*p, ground);
    if (keeper) add<EnterAI>(*keeper, ground);
}

}  // namespace ai
