#pragma once
#include "ai/playerstates/PlayerAIState.h"

namespace gameplay {
class FieldPlayer;
}

namespace ai {

// A field player whose team-mate holds the ball, or who is the target of a team-mate's pass: he
// runs to meet the pass, or takes a support line behind or ahead of the ball by his post, never
// beyond the opponents' last defender, swaps posts with a carrier who crowds him, and near the
// attacked goal looks for a free tile.
class OffensiveTeamHasBall : public PlayerAIState {
  public:
    static constexpr double SUPPORT_COEF = 0.7;        // of the own half's height, toward the goal
    static constexpr double ARRIVED_BALL_SPEED = 200;  // units per second
    static constexpr double ARRIVED_BALL_WIDTHS = 2;   // player widths
    static constexpr double SWAP_WIDTHS = 3;           // player widths
    static constexpr double NEAR_GOAL_COEF = 1.0 / 3;  // of the own half's height

    explicit OffensiveTeamHasBall(const PlayerAIStateArgs& args);

    bool checkState() override;
    void run() override;
    void reset() override;

  private:
    gameplay::FieldPlayer* _fieldPlayer;
    const math::Vector2D* _positionCoef;
    const math::Vector2D* _offensivePosition;
    const math::Vector2D* _oppositeGoalCenter;
    const platform::Rectangle* _teamArea;
};

}  // namespace ai
