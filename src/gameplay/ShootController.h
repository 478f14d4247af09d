#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "math/Vector2D.h"

namespace gameplay {

class Ball;
class FieldPlayer;

// Builds one player's next kick: a shot from a swipe (direction, strength, lift and curve) or a
// pass with a lead ahead of the receiver. A prepared kick stays pending for 1800 ms of match time
// and is fired by shoot().
class ShootController {
  public:
    static constexpr double MAX_SHOOT_FORCE = 150;  // default largest swipe length
    static constexpr int MAX_SHOOT_TIMEOUT = 1800;  // ms a prepared kick stays pending
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* IN_SPACE = "in_space";
    static constexpr const char* CROSS = "cross";
    static constexpr double CROSS_LIFT_CAP = 75000 * 1.5;

    ShootController(Ball* ball, double shootScale);

    void startShoot(double x, double y);
    void endShoot(double x, double y, double maxShootForce = MAX_SHOOT_FORCE);
    void passTo(FieldPlayer* player, const std::string& type = STANDARD);
    void updateFromShootController(const ShootController& sc);
    // The curve force is not used.
    void setForces(double fireForce, double curveForce, double upForce);
    bool pendingShoot() const;
    const math::Vector2D& fireShoot() const { return _fireShoot; }
    double currentAngle() const { return _currentAngle; }
    const math::Vector2D& startPos() const { return _startPos; }
    // Fires the pending kick; false when none was pending (the controller is then cleared).
    bool shoot(double maxShootForce, double maxZForce);
    // Drops the kick's content; a pending kick stays pending with nothing in it.
    void clear();
    void dispose();

    FieldPlayer* pendingTeamate() const { return _pendingTeamate; }
    const std::string& passType() const { return _passType; }
    double fireForce() const { return _fireForce; }
    double upForce() const { return _upForce; }
    double fireZ() const { return _fireZ; }
    double shootScale() const { return _shootScale; }
    uint32_t endShootTs() const { return _endShootTs; }

    // The UI scale that swipe lengths are measured in (min(width / 960, height / 640)).
    static void setUiScale(double scale) { s_uiScale = scale; }
    static double uiScale() { return s_uiScale; }

    bool prepareShoot = false;
    double curve = std::numeric_limits<double>::quiet_NaN();

  private:
    static uint32_t now();
    static double s_uiScale;

    Ball* _ball;
    math::Vector2D _fireShoot;
    double _fireZ = 0;
    // No kick pending: as if one was prepared 1800 ms before the clock's zero.
    uint32_t _endShootTs = static_cast<uint32_t>(-MAX_SHOOT_TIMEOUT);
    double _currentAngle = 0;
    double _fireForce = 500;
    double _upForce = 150;
    FieldPlayer* _pendingTeamate = nullptr;
    std::string _passType = STANDARD;
    math::Vector2D _startPos;
    math::Vector2D _dest;
    double _shootScale;
};

}  // namespace gameplay
