#pragma once
#include "ai/Agent.h"

namespace ai {

// After a goal: the side's last kicker runs a loop about his own place and his team-mates run to
// him, in the celebration run. Nothing happens outside a goal or the end of the match.
class GloryAI : public Agent {
  public:
    static constexpr double LOOP_STEP = 0.03;  // radians a frame

    GloryAI(gameplay::Player& pl, gameplay::Ground& ground);

    std::string_view update() override;
    void stepToward(double destX, double destY);

    // The phase of the leader's loop; kept from one celebration to the next.
    double rad = 0;
};

}  // namespace ai
