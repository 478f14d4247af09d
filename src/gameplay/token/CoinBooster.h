#pragma once
#include "gameplay/token/Booster.h"

namespace gameplay {

// A coin token: 50 coins for the match, paid at the pick-up.
class CoinBooster : public Booster {
  public:
    CoinBooster(const model::BoosterInfo& info, double lx, double ly);
    bool launch(Team& team) override;
};

}  // namespace gameplay
