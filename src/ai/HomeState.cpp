/*
 * Gives the field players in list order, then the keeper if there is one, a BackAI, in a state not
 * counted as game.
 */
#include "ai/HomeState.h"

#include "ai/tactics/BackAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

HomeState::HomeState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper)
    : GameState(gameplay::IPhaseMachine::HOME, false) {
    for (gameplay::FieldPlayer* p : players) add<BackAI>(*p, ground);
    if (keeper) add<BackAI>(*keeper, ground);
}

}  // namespace ai
