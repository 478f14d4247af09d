#pragma once
#include "ai/GameState.h"
#include "gameplay/IGamePhase.h"

namespace ai {

// The phase before anything was submitted: no scripts, no match on.
class InitState : public GameState {
  public:
    InitState() : GameState(gameplay::IGamePhase::INIT, false) {}
};

}  // namespace ai
