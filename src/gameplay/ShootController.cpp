/*
 * Prepares a kick in one step and fires it in another. A swipe (startShoot, then endShoot) or
 * passTo() fills in the content and stamps the time; shoot() then takes the pass branch if a
 * receiver is set and the swipe branch if not. The stamp alone decides whether a kick is pending.
 */
#include "gameplay/ShootController.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/MatchTime.h"
#include "kw/utils/KwMath.h"

namespace gameplay {

double ShootController::s_uiScale = 1;

ShootController::ShootController(Ball* ball, double shootScale)
    : _ball(ball), _fireShoot(0, 0), _startPos(0, 0), _dest(0, 0), _shootScale(shootScale) {}

uint32_t ShootController::now() {
    return static_cast<uint32_t>(matchNow());
}

void ShootController::startShoot(double x, double y) {
    _startPos.set(x, y);
    prepareShoot = true;
}

void ShootController::endShoot(double x, double y, double maxShootForce) {
    if (!prepareShoot) return;
    prepareShoot = false;
    _dest.set(x, y);
    double l = _startPos.distance(_dest);
    // The scaled swipe is held between 30 and the largest force. With scale 1 and a maximum of
    // 150, a swipe of 100 gives f = 0.67, and one of 5 counts as 30 and gives 0.2.
    double s = kw::KwMath::max(30, kw::KwMath::min(maxShootForce, l * s_uiScale));
    _currentAngle = math::Vector2D::angleBetween(_startPos, _dest);
    double f = s / maxShootForce;
    // Angles are measured with y upward while positions grow downward, hence the negated sine here
    // and in shoot().
    _fireShoot.set(std::cos(_currentAngle) * f, -std::sin(_currentAngle) * f);
    _fireZ = f;
    _endShootTs = now();
}

void ShootController::passTo(FieldPlayer* player, const std::string& type) {
    _pendingTeamate = player;
    _passType = type;
    _endShootTs = now();
}

// The stamp is copied too, so the copy expires together with its source. Ball, scale and swipe
// points stay this controller's own.
void ShootController::updateFromShootController(const ShootController& sc) {
    _fireShoot = sc._fireShoot;
    _fireForce = sc._fireForce;
    curve = sc.curve;
    _fireZ = sc._fireZ;
    _upForce = sc._upForce;
    _passType = sc._passType;
    _endShootTs = sc._endShootTs;
    _pendingTeamate = sc._pendingTeamate;
}

void ShootController::setForces(double fireForce, double, double upForce) {
    _fireForce = fireForce;
    _upForce = upForce;
}

bool ShootController::pendingShoot() const {
    // Subtracting unsigned stamps survives a clock wrap. The idle stamp of -1800 read at time 0
    // gives 1800, which is not below the limit, so nothing is pending.
    return static_cast<int32_t>(now() - _endShootTs) < MAX_SHOOT_TIMEOUT;
}

bool ShootController::shoot(double maxShootForce, double maxZForce) {
    if (!_ball || !pendingShoot()) {
        // This also drops a swipe still being drawn: endShoot() then finds prepareShoot false and
        // does nothing.
        clear();
        return false;
    }
    // Resetting the stamp before the kick keeps the same kick from being fired twice.
    _endShootTs = static_cast<uint32_t>(-MAX_SHOOT_TIMEOUT);
    if (Player* c = _ball->ballController())
        if (FieldPlayer* fp = c->asFieldPlayer()) fp->setJustShooted();
    if (FieldPlayer* receiver = _pendingTeamate) {
        double k = 1;
        if (_passType == IN_SPACE)
            k = 2 + MatchRandom::unseeded(Draw::PASS_LEAD);
        else if (_passType == CROSS)
            k = 1.5;
        const math::Vector2D& rp = receiver->position();
        // Only a moving receiver is led. At (100, 200), facing angle 0, with width 40 and k 1.5,
        // the target is (160, 200).
        if (receiver->speed() > 0)
            _fireShoot.set(rp.x + std::cos(receiver->currentAngle) * receiver->width * k,
                           rp.y - std::sin(receiver->currentAngle) * receiver->width * k);
        else
            _fireShoot.set(rp.x, rp.y);
        const math::Vector2D& bp = _ball->position();
        double a = math::Vector2D::angleBetween(bp, _fireShoot);
        double d = bp.distance(_fireShoot);
        receiver->setPassDestination(_fireShoot.x, _fireShoot.y);
        _pendingTeamate = nullptr;
        double force = _ball->body().distanceToForce(d);
        bool cross = _passType == CROSS;
        // For a force of 1000 below the caps, a cross kicks 1300 and lifts 1500, another pass
        // kicks 2000 and lifts 500.
        double kick = kw::KwMath::min(maxShootForce, force * (cross ? 1.3 : 2));
        double lift =
            cross ? kw::KwMath::min(CROSS_LIFT_CAP, force * 1.5) : kw::KwMath::min(maxZForce, force * 0.5);
        _ball->shoot(std::cos(a) * kick, -std::sin(a) * kick, lift, std::numeric_limits<double>::quiet_NaN());
        _currentAngle = a;
    } else {
        double c = kw::KwMath::min(_fireForce, maxShootForce);
        _ball->shoot(_fireShoot.x * c * _shootScale, _fireShoot.y * c * _shootScale,
                     kw::KwMath::min(_fireZ * _upForce, maxZForce) * _shootScale, curve);
        // The stored y is already negated, so it is negated again to get the angle back.
        _currentAngle = std::atan2(-_fireShoot.y, _fireShoot.x);
    }
    clear();
    return true;
}

void ShootController::clear() {
    prepareShoot = false;
    _fireShoot.set(0, 0);
    _fireZ = 0;
    curve = std::numeric_limits<double>::quiet_NaN();
    _pendingTeamate = nullptr;
}

void ShootController::dispose() {
    _ball = nullptr;
    _pendingTeamate = nullptr;
}

}  // namespace gameplay
