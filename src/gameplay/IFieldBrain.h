#pragma once
#include <string_view>
#include <vector>

#include "gameplay/IBrain.h"
#include "gameplay/PlayerTable.h"
#include "math/Vector2D.h"

namespace gameplay {

class FieldPlayer;
class IFieldBrain;

// The side's brains by field player, shared by all of them.
using BrainTable = PlayerTable<IFieldBrain*>;
// Each field player of the side and the opponent he marks.
using MarkTable = PlayerTable<FieldPlayer*>;

// A field player's brain as his side drives it: the match AI supplies it. The side runs it on
// every frame of free play, after writing the frame's inputs.
class IFieldBrain : public virtual IBrain {
  public:
    // What the side works out once a frame for all its brains.
    struct FrameInputs {
        // The opposing field player nearest, along the pitch, to the opposite goal.
        FieldPlayer* lastOpponentDefender = nullptr;
        // The side's field players by distance to the ball, a knocked-down one counting farther.
        const std::vector<FieldPlayer*>* orderedDefenders = nullptr;
        // The same with the tile map's pressing risk added.
        const std::vector<FieldPlayer*>* orderedDefendersOpponentsOwnBall = nullptr;
    };

    // At each kick-off: the slot's formation point (x, y) and its attacking and defending points,
    // as fractions of the pitch seen by a side playing upward; `normal` +1 for the bottom side and
    // -1 for the top side, `bottom` 0 or -1 alike.
    virtual void init(double x, double y, const math::Vector2D& offensive, const math::Vector2D& defensive,
                      double normal, double bottom) = 0;
    virtual void setFrameInputs(const FrameInputs& inputs) = 0;
    // This frame the first `pressCount` defenders of the side's ordering go for the ball.
    virtual void press(int pressCount) = 0;
    // An aimed shot at the opposite goal (fired at once when the player holds the ball).
    virtual void shoot() = 0;
    // Whether the brain may shoot, pass, tackle and push the ball on its own.
    virtual void setActionOnBall(bool value) = 0;
    // Set on frames the player goes for the ball; the markers read and clear it.
    virtual bool isPressing() const = 0;
    virtual void setPressing(bool value) = 0;

    // The pass choice, for the user's tap passes.
    virtual double shootDistance() const = 0;
    virtual double passSteady(FieldPlayer& tm) const = 0;
    virtual double getPassWeight(FieldPlayer& tm, double passWeight, bool far = true) = 0;
    virtual std::string_view passType() const = 0;
    virtual void clearPass() = 0;

    virtual FieldPlayer& fieldPlayer() const = 0;
    virtual void dispose() = 0;
};

}  // namespace gameplay
