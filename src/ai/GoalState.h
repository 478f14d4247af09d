#pragma once
#include "ai/GameState.h"

namespace ai {

// The scoring side celebrates: each field player has his celebration, the keeper stands; every
// touch of the user's side is swallowed.
class GoalState : public GameState {
  public:
    GoalState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper);

    bool recieveTouch(std::string_view event) override;
};

}  // namespace ai
