#pragma once
#include "ai/GameState.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

// The phase before anything was submitted: no scripts, no match on.
class InitState : public GameState {
  public:
    InitState() : GameState(gameplay::IPhaseMachine::INIT, false) {}
};

}  // namespace ai
