#pragma once
#include "gameplay/Keeper.h"

namespace gameplay {

// A robot keeper: his parries clank.
class RobotKeeper : public Keeper {
  public:
    static constexpr const char* BLOCK_SOUND = "RobotBlock";
    using Keeper::Keeper;

  protected:
    void bounceBall() override;
};

}  // namespace gameplay
