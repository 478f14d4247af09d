#pragma once
#include <vector>

#include "ai/playerstates/PlayerAIState.h"

namespace gameplay {
class FieldPlayer;
class Ground;
}  // namespace gameplay

namespace ai {

// A field player while the ball is loose or an opponent holds it: the nearest chases a loose ball,
// the others mark their man or hold a spot between the ball and their goal; against a carrier the
// engaged defender first contains him, then presses, tackles by chance and calls a second defender.
// Every destination goes through the reaction-delayed queue.
class DefensiveState : public PlayerAIState {
  public:
    static constexpr double STAY_CLOSE_RAY = 150;  // pitch units: the contain distance
    static constexpr double MARK_RAY_COEF = 0.3;   // of the own half's height
    static constexpr double BACK_COEF = 0.42;      // of the own half's height, toward the own goal
    static constexpr double MARK_ZONE_COEF = 0.8;  // of the own half's height from the own goal line

    explicit DefensiveState(const PlayerAIStateArgs& args);

    bool checkState() override;
    void run() override;
    void reset() override;
    void setPress(int count) override { press = count; }
    void setActionOnBall(bool value) override { _actionOnBall = value; }

    // Slides along the angle (NaN: the tackle angle now).
    virtual void tackle(double angle);

    // This frame's press count, set from outside before run and back to 0 after it.
    int press = 0;
    int tackleTimeoutId() const { return _tackleTimeoutId; }
    int secondDefenderTimeout() const { return _2DefenderPressingTimeout; }
    int startedDefenseTs() const { return _startedDefenseTs; }

  protected:
    virtual double computeTackleAngle() const;

    gameplay::FieldPlayer* _fieldPlayer;
    int _reactionTime;  // ms from a tackle decision to the tackle
    int _tackleTimeoutId = -1;

  private:
    static bool among(const std::vector<gameplay::FieldPlayer*>* ordered, const gameplay::FieldPlayer* p,
                      int k);
    // Goal-side of the marked opponent, close or loose; false when marking does not apply.
    bool mark(bool close);
    void queue(double x, double y);

    gameplay::Ground* _ground;
    const math::Vector2D* _defensivePosition;
    const platform::Rectangle* _ownPenaltyArea;
    const platform::Rectangle* _teamArea;
    const math::Vector2D* _positionCoef;
    bool _actionOnBall;
    int _startedDefenseTs = -1;
    int _2DefenderPressingTimeout = 0;
    int _pressingTimeout = -1;
};

}  // namespace ai
