#pragma once
#include "ai/playerstates/DefensiveState.h"

namespace ai {

// A zombie defends as anybody does, but his tackle goes for the man with the ball, and heads for
// where that man stands when it fires rather than where he stood when it was decided.
class ZombieDefensiveState : public DefensiveState {
  public:
    explicit ZombieDefensiveState(const PlayerAIStateArgs& args);

    void tackle(double angle) override;

  protected:
    double computeTackleAngle() const override;
};

}  // namespace ai
