#pragma once
#include <cstdint>
#include <limits>

#include "ai/ITileVisitor.h"
#include "ai/playerstates/PlayerAIState.h"

namespace gameplay {
class FieldPlayer;
class Ground;
class Keeper;
class Player;
}  // namespace gameplay

namespace ai {

// The player who holds the ball or held it last: he shoots by chance in the shoot area, runs at
// the goal, passes by chance, and gets past an opponent ahead by dribbling toward a free tile,
// pushing the ball past him, clearing long from deep or passing by surprise. It also owns the aimed
// shot the user's taps ask for.
class OffensiveHasBall : public PlayerAIState, public ITileVisitor {
  public:
    static constexpr double BORDER_MIN_DIST = 100;  // pitch units: the wall margin of a dribble
    static constexpr double NEAR_GOAL_COEF = 0.6;   // of the shoot area's depth
    static constexpr double WING_COEF = 0.8;        // of the shoot area's depth
    static constexpr double NEAR_GOAL_SHOT_CHANCE = 0.2;
    static constexpr double ALONE_SHOT_CHANCE = 0.2;  // with the keeper beaten
    static constexpr double ALONE_KEEPER_SHOT_CHANCE = 0.01;
    static constexpr double WING_PASS_CHANCE = 0.1;
    static constexpr double PUSH_CHANCE = 0.04;
    static constexpr double PUSH_FASTER_CHANCE = 0.001;  // past an opponent faster than the carrier
    static constexpr double LONG_CLEARANCE_CHANCE = 0.01;
    static constexpr double SURPRISE_PASS_CHANCE = 0.05;
    static constexpr double CROWD_FACTOR = 10;
    static constexpr double LIFT_FORCE = 75000;
    static constexpr double SHOT_SIDE_WINDOW = 150;  // pitch units, plus up to 100 more
    static constexpr double TILE_NEAR = 50;          // pitch units

    explicit OffensiveHasBall(const PlayerAIStateArgs& args);

    bool checkState() override;
    void run() override;
    void reset() override;
    void setActionOnBall(bool value) override { _actionOnBall = value; }
    // The aimed shot at the half of the goal away from the keeper.
    void shoot() override;

    // Scan 1: opponents near and ahead; scan 2: the free tile to dribble to.
    void surrounding(gameplay::Player& object, uint32_t members, int index) override;
    void surrounding2(gameplay::Player& object, uint32_t members, int index) override;

    const math::Vector2D& offensiveTarget() const { return _offensiveTarget; }
    const math::Vector2D& avoidTarget() const { return _avoidTarget; }
    int shootTimeoutId() const { return _shootTimeoutId; }
    bool allAlone() const { return _allAlone; }
    gameplay::Player* nearestOpponentAhead() const { return _op; }
    int opponentsFound() const { return _opCount; }

  private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    bool bottomSide() const;
    bool inShootArea(const math::Vector2D& p) const;
    bool nearGoal(const math::Vector2D& p) const;
    bool onWing(const math::Vector2D& p) const;
    bool deep(const math::Vector2D& p) const;
    bool keeperBeaten(const math::Vector2D& p);
    gameplay::Keeper* opponentKeeper();
    void chooseOffensiveTarget();
    bool avoidOpponent();
    bool avoidSpecialAction(double distance, double factor);
    double avoidWeight(double tx, double ty) const;
    void shootAt(double x, double y, double maxShootForce);

    gameplay::FieldPlayer* _fieldPlayer;
    gameplay::Ground* _ground;
    const platform::Rectangle* _shooArea;
    const platform::Rectangle* _oppositeGoal;
    const math::Vector2D* _oppositeGoalCenter;
    const math::Vector2D* _offensivePosition;
    const platform::Rectangle* _teamArea;
    int _reactionTime;
    bool _actionOnBall;
    int _shootTimeoutId = -1;
    math::Vector2D _offensiveTarget{NaN, NaN};
    math::Vector2D _avoidTarget{NaN, NaN};
    bool _allAlone = false;
    gameplay::Keeper* _opponentKeeper = nullptr;
    bool _keeperLooked = false;
    gameplay::Player* _op = nullptr;
    int _opCount = 0;
    bool _didSpecialAction = false;
    double _dribbleWeight = 0;
    math::Vector2D _ray;
};

}  // namespace ai
