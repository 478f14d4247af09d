#pragma once
#include "ai/GameState.h"

namespace ai {

// Half time: everyone walks off.
class HomeState : public GameState {
  public:
    HomeState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper);
};

}  // namespace ai
