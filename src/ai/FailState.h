#pragma once
#include "ai/GameState.h"

namespace ai {

class KickOffAI;

// The side kicks off: the first two field players are the kick-off pair, everyone else stands.
// On the user's side the phase swallows every touch until the pass was played, and afterwards
// still the ends and taps; each touch lets the pass go.
class FailState : public GameState {
  public:
    FailState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper);

    bool recieveTouch(std::string_view event) override;

    KickOffAI* passer() const { return _passer; }
    KickOffAI* reciever() const { return _reciever; }

  private:
    KickOffAI* _passer = nullptr;
    KickOffAI* _reciever = nullptr;
};

}  // namespace ai
