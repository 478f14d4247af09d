#pragma once
#include <string>

#include "gameplay/IBrain.h"

namespace gameplay {

class FieldPlayer;
class Player;

// What every AI agent of a player answers beyond its frame: the weighing of passes the touch-driven
// side borrows when the user passes, and the distances it compares a safe pass with.
class IAgent : public IBrain {
  public:
    virtual Player& player() = 0;
    // The weight of a pass to team-mate `tm`; when below `passWeight` he becomes the receiver and the
    // pass type is set ("cross" or "standard"). Answers the new weight, or `passWeight` unchanged.
    virtual double getPassWeight(FieldPlayer& tm, double passWeight, bool far = true) = 0;
    // The type the last accepted weighing set; "standard" at first and after clearPass().
    virtual const std::string& passType() const = 0;
    virtual void clearPass() = 0;
    // Distance from the player to the centre of the opposite goal area.
    virtual double shootDistance() const = 0;
    // The risk of a tap pass to `tm`: the largest real for a pass too short to play.
    virtual double passSteady(FieldPlayer& tm) = 0;
};

}  // namespace gameplay
