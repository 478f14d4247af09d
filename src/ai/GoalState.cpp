/*
 * Gives the field players a GloryAI and the keeper a plain Agent, whose update does nothing, and
 * swallows touches without looking at the event.
 */
#include "ai/GoalState.h"

#include "ai/tactics/GloryAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

GoalState::GoalState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper)
    : GameState(gameplay::IPhaseMachine::GOAL, true) {
    for (gameplay::FieldPlayer* p : players) add<GloryAI>(*p, ground);
    if (keeper) add<Agent>(*keeper, ground);
}

bool GoalState::recieveTouch(std::string_view) {
    return true;
}

}  // namespace ai
