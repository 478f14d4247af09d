#pragma once
#include "ai/GameState.h"

namespace ai {

// The walk-on before the match. Readers see it as "phase_init".
class EnterState : public GameState {
  public:
    EnterState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper);
};

}  // namespace ai
