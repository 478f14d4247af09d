#pragma once
#include <limits>
#include <string>
#include <string_view>

#include "math/Vector2D.h"

namespace gameplay {
class Ball;
class FieldPlayer;
class Ground;
class Player;
}  // namespace gameplay

namespace ai {

// The base of every match AI, scripted or free: it binds one player to the pitch and its ball and
// answers one frame at a time. It also carries the pass choice that the computer's passes, the
// user's tap passes and the tutorial's hints share: each team-mate weighs his distance to the
// opposite goal plus a price for every opponent pressing the passer, marking him or standing in
// the lane; the lightest wins.
class Agent {
  public:
    static constexpr double PASS_RAY_COEF = 0.036;  // of the pitch length, per half length
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* CROSS = "cross";
    static constexpr const char* IN_SPACE = "in_space";

    Agent(gameplay::Player& player, gameplay::Ground& ground);
    virtual ~Agent() = default;
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    // The agent's phase starts (again); `human`: the side follows the user's touches.
    virtual void reset(bool human);
    // The best receiver below the bar (NaN: the player's own goal distance plus a random part of
    // the pass-choice radius), or none.
    gameplay::FieldPlayer* getUnmarkedTeamate(double passWeight = std::numeric_limits<double>::quiet_NaN());
    // Distance from the player to the point his passes and shots aim to approach.
    double shootDistance() const;
    // Weighs a pass to `tm` against the best weight so far; keeps the lighter one as the receiver.
    double getPassWeight(gameplay::FieldPlayer& tm, double passWeight, bool far = true);
    // 1, or more than 1.2 for a point farther from the goal than the player.
    double tacticProgress(const math::Vector2D& pos) const;
    // Weight of a tap pass to `tm`; lower is better, the largest real when he is too close.
    double passSteady(gameplay::FieldPlayer& tm) const;
    void clearPass();
    bool hasTeamate(const gameplay::Player* pl) const;
    bool isOpponent(const gameplay::Player* pl) const;
    gameplay::FieldPlayer* toPass() const { return _toPass; }
    const std::string& passType() const { return _passType; }
    void setPassType(std::string_view type) { _passType = type; }
    // "" in an ordinary frame, else the event the side is to raise; the base keeps its player still.
    virtual std::string_view update();
    gameplay::Player& player() const { return *_player; }
    const math::Vector2D& oppositeGoalCenter() const { return _oppositeGoalCenter; }
    virtual void dispose();

    // The pass-choice radius r (half the pitch length × 0.036) and the tap-pass radius 2r.
    double passRay() const;
    double tapRay() const { return 2 * passRay(); }

  protected:
    // The player's force: `scale` times the unit direction toward the point (nothing when he is on
    // it). A field player scales it by his run force, a keeper takes it as it is.
    void pushToward(double x, double y, double scale = 1);

    gameplay::Ground* _ground;
    gameplay::Ball* _ball;
    gameplay::Player* _player;
    // Set by the agents that pass: the field-player brain at each kick-off, the keeper's brain.
    math::Vector2D _oppositeGoalCenter;
    gameplay::FieldPlayer* _toPass = nullptr;
    std::string _passType = STANDARD;
};

}  // namespace ai
