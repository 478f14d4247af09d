#pragma once
#include "ai/GameState.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

// Free play: no scripts, the brains drive everyone.
class PlayState : public GameState {
  public:
    PlayState() : GameState(gameplay::IPhaseMachine::PLAY, true) {}
};

}  // namespace ai
