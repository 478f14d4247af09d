#pragma once
#include <vector>

#include "gameplay/IAgent.h"
#include "math/Vector2D.h"

namespace gameplay {

class FieldPlayer;

// The AI of one field player, as its side drives it.
class IPlayerAI : public IAgent {
  public:
    // The kick-off slot: the base point and the two posts of the formation slot, mapped into the
    // side's own half with its `normal` (+1 playing upward, -1 downward) and `bottom` (0 or -1).
    virtual void init(double x, double y, const math::Vector2D& offensive, const math::Vector2D& defensive,
                      int normal, int bottom) = 0;
    // For this frame the player engages when he is among the first `pressCount` of the ordered
    // defence list (at least 1).
    virtual void press(int pressCount) = 0;
    // An aimed shot at the opposite goal from where the player stands.
    virtual void shoot() = 0;
    // Whether the AI may shoot, pass, tackle and push on its own.
    virtual void setActionOnBall(bool value) = 0;
    virtual bool actionOnBall() const = 0;
    // Set by the AI in every frame it presses; the markers clear it once they drew the ring.
    virtual bool isPressing() const = 0;
    virtual void setPressing(bool value) = 0;
    // What the side hands it before every update: the deepest opposing field player and the side's
    // field players ordered for defence, while the ball is loose and while the opponents have it.
    // The lists are the side's own and stay valid.
    virtual void setDefence(FieldPlayer* lastOpponentDefender,
                            const std::vector<FieldPlayer*>* orderedDefenders,
                            const std::vector<FieldPlayer*>* orderedDefendersOpponentsOwnBall) = 0;
    virtual void dispose() = 0;
};

}  // namespace gameplay
