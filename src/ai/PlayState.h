#pragma once
#include "ai/GameState.h"
#include "gameplay/IGamePhase.h"

namespace ai {

// Free play: no scripts, the brains drive everyone.
class PlayState : public GameState {
  public:
    PlayState() : GameState(gameplay::IGamePhase::PLAY, true) {}
};

}  // namespace ai
