#pragma once
#include "gameplay/Keeper.h"

namespace gameplay {

// A zombie keeper: the ball's holder he wins a slow ball from outside his area is bitten and
// bleeds instead of falling.
class ZombieKeeper : public Keeper {
  public:
    using Keeper::Keeper;

  protected:
    void hit(FieldPlayer* fp) override;
};

}  // namespace gameplay
