#pragma once
#include "ai/playerstates/PlayerAIState.h"

namespace ai {

// While a keeper holds the ball, or is about to kick it, every field player of both sides walks
// back to where he stood at the kick-off.
class KeeperHasBall : public PlayerAIState {
  public:
    explicit KeeperHasBall(const PlayerAIStateArgs& args);

    bool checkState() override;
    void run() override;

  private:
    const math::Vector2D* _initialPosition;
};

}  // namespace ai
