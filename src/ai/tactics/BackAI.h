#pragma once
#include "ai/Agent.h"

namespace ai {

// The walk-off at half time: every player heads for the middle of the right touchline at half
// speed and keeps pushing there.
class BackAI : public Agent {
  public:
    BackAI(gameplay::Player& pl, gameplay::Ground& ground);

    std::string_view update() override;
    // Half of a unit direction toward the point.
    void stepToward(double destX, double destY);
};

}  // namespace ai
