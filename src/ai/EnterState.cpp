#include "ai/EnterState.h"

#include "ai/tactics/EnterAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IGamePhase.h"

namespace ai {

EnterState::EnterState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper)
    : GameState(gameplay::IGamePhase::INIT, false) {
    for (gameplay::FieldPlayer* p : players) add<EnterAI>(*p, ground);
    if (keeper) add<EnterAI>(*keeper, ground);
}

}  // namespace ai
