#include "ai/GoalState.h"

#include "ai/tactics/GloryAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IGamePhase.h"

namespace ai {

GoalState::GoalState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper)
    : GameState(gameplay::IGamePhase::GOAL, true) {
    for (gameplay::FieldPlayer* p : players) add<GloryAI>(*p, ground);
    if (keeper) add<Agent>(*keeper, ground);
}

bool GoalState::recieveTouch(const platform::Event&) {
    return true;
}

}  // namespace ai
