#pragma once
#include "gameplay/token/Booster.h"

namespace gameplay {

// A stamina token: the sprint gauge given as the descriptor's context is filled at the pick-up.
class StaminaBooster : public Booster {
  public:
    StaminaBooster(const model::BoosterInfo& info, double lx, double ly);
    bool launch(Team& team) override;
};

}  // namespace gameplay
