/*
 * Runs the match ball: its flight height, curve, bounces, picture and shadow, the player who
 * controls it, and its network and recorded state. Each advanceTime moves the body first, then the
 * height, then applies floor bounce and curve, and redraws from the result. Shots and wall bounces
 * set the velocity, _spin and _z that later steps work from. While isRemoteControlled holds,
 * shoot, setForce and clearVelocity do nothing, so the received position wins.
 */
#include "gameplay/Ball.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/MatchTime.h"
#include "gameplay/NetworkLimits.h"
#include "gameplay/Player.h"
#include "math/Truncate.h"
#include "model/GameStats.h"
#include "model/PlayerData.h"

namespace gameplay {

namespace {
// In _spin NaN means no curve, in _remotePosition no known position. NaN is not equal even to
// itself, so both are tested with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double RATE = 1.0 / 60;
}  // namespace

void Ball::Altitude::impulse(double force) {
    if (force > MAX_LIFT_IMPULSE) force = MAX_LIFT_IMPULSE;
    double a = force / _mass;
    applied = a;
    // A weaker impulse does not cut a lift already under way, yet applied takes its value: with _f
    // at 5 and a at 3, _f stays 5 and applied becomes 3, which sets the next floor bounce.
    if (a >= _f) _f = a;
}

void Ball::Altitude::update() {
    _f -= _f * 0.047;
    bool wasAbove = value > 0;
    double before = value;
    value += _f / 12 + _gravity;
    if (value < 0) {
        // The step that crosses the floor leaves value below zero and raises hasBounced for this
        // one update; the next sets value to 0 if it is still below. Each bounce keeps 60 percent
        // of applied, so 10 gives 6, 3.6, then 2.16.
        if (wasAbove) {
            hasBounced = true;
            clipX = clipY = 0;
            applied *= 0.6;
            _f += applied;
        } else {
            hasBounced = false;
            value = 0;
        }
    } else {
        hasBounced = false;
    }
    delta = value - before;
    if (delta == 0) clipX = clipY = 0;
}

void Ball::Altitude::clear() {
    value = 0;
    applied = 0;
    _f = 0;
}

Ball::Parts Ball::prepare(std::unique_ptr<ClipView> view, std::unique_ptr<View> shadow) {
    Parts p;
    p.baseScale = view->scaleX() * INITIAL_SCALE;
    view->setScale(p.baseScale, p.baseScale);
    if (shadow) shadow->setScale(p.baseScale, p.baseScale);
    p.circle = std::make_unique<physic::Circle>(view->x(), view->y(), 0.4 * view->width());
    p.view = std::move(view);
    p.shadow = std::move(shadow);
    return p;
}

Ball::Ball(std::unique_ptr<ClipView> view, std::unique_ptr<View> shadow, model::GameStats* stats)
    : Ball(prepare(std::move(view), std::move(shadow)), stats) {}

Ball::Ball(Parts parts, model::GameStats* stats)
    : physic::WorldObject(std::move(parts.view), std::move(parts.shadow), std::move(parts.circle), MASS,
                          FRICTION),
      _stats(stats) {
    // These are borrowed pointers to objects the base class was given; dispose clears them.
    _clip = static_cast<ClipView*>(viewO());
    _shadowView = static_cast<View*>(shadow());
    _circle = static_cast<physic::Circle*>(cObject());
    _radius = _circle->radius();
    _ballIScale = parts.baseScale;
    // The roll moves through every frame and starts again.
    _clip->timeline().play(true);
    // Time does not turn the frames; advanceTime steps them by the distance moved, at most 15 a
    // step.
    _clip->timeline().setFrameRate(0);
}

void Ball::playBounceSound(const char* sound, double volume) {
    if (engaged) MatchSounds::play(sound, volume);
}

void Ball::shoot(double x, double y, double z, double curve) {
    if (isRemoteControlled()) return;
    engaged = true;
    FieldPlayer* fp = _ballController ? _ballController->asFieldPlayer() : nullptr;
    if (fp && fp->isRobot()) MatchSounds::play(MatchSounds::ROBOT_SHOOT, 0.25);
    MatchSounds::play(z > 60000 ? MatchSounds::SHOOT : MatchSounds::BOUNCE_FLOOR, 1);
    if (fp && _stats) {
        const math::Vector2D& p = body();
        double angle = math::Vector2D::angleBetweenPoints(p.x, p.y, p.x + x, p.y + y);
        _stats->registerShot(fp->statsTeam, fp->pData().id(), p, angle,
                             body().forceToDistance(std::sqrt(x * x + y * y)));
    }
    // Old motion is cleared so the shot does not add to it. The base setForce is called because
    // Ball's own would send SHOT a second time.
    body().velocity().set(0, 0);
    physic::WorldObject::setForce(x, y);
    _z.impulse(z);
    _spin = curve;
    _path = 0;
    dispatcher.dispatchEventWith(SHOT);
}

void Ball::setForce(double x, double y, double friction) {
    if (isRemoteControlled()) return;
    dispatcher.dispatchEventWith(SHOT);
    physic::WorldObject::setForce(x, y, friction);
    _spin = NaN;
}

void Ball::clearVelocity() {
    if (isRemoteControlled()) return;
    physic::WorldObject::clearVelocity();
}

void Ball::advanceTime(double time) {
    if (disposed()) return;
    physic::WorldObject::advanceTime(time);
    _z.update();

    physic::Body& b = body();
    double p = _z.clipX * _z.value;
    // After a wall bounce clipX is 1 or -1 until the ball lands, and an airborne ball moves off
    // the wall by at least its height each step: with height 6 and deltaX 2, x gets 4 more; with
    // deltaX 8 nothing changes.
    if ((p > 0 && p > b.deltaX) || (p < 0 && p < b.deltaX)) b.x += p - b.deltaX;
    p = _z.clipY * _z.value;
    if ((p > 0 && p > b.deltaY) || (p < 0 && p < b.deltaY)) b.y += p - b.deltaY;

    const math::Vector2D& prev = previousPos();
    double dx = b.x - prev.x, dy = b.y - prev.y;
    if (_z.hasBounced) {
        if (_z.applied >= 3) playBounceSound(MatchSounds::BOUNCE_FLOOR, 0.4);
        double direction = math::Vector2D::angleBetweenPoints(prev.x, prev.y, b.x, b.y);
        if (!std::isnan(_spin)) {
            _spin = math::Vector2D::lerpAngle(direction, _spin, 0.3);
            if (_z.applied < 3 || std::fabs(math::Vector2D::substractAngle(direction, _spin)) < 0.02)
                _spin = NaN;
        }
        b.setForce(std::cos(direction) * _z.applied, -std::sin(direction) * _z.applied);
    }
    b.bendDirection(_spin);

    _clip->setPosition(b.x, b.y);
    drawShadow(shadowDistance());
    double scale = _ballIScale + _z.value / 8;
    _clip->setScale(scale, scale);

    double d = std::sqrt(dx * dx + dy * dy);
    double total = _path + d;
    double n = std::floor(total / FRAME_TO_RAD / _radius);
    _path = std::fmod(total, 1.0);
    if (n > 15) n = 15;
    if (n > 0) _clip->timeline().advanceFrame(static_cast<int>(n));

    if (!std::isnan(_spin)) {
        _clip->setRotation(_clip->rotation() + _spin * FRAME_TO_RAD);
        if (_z.applied < 3) _spin = NaN;
    } else {
        _clip->setRotation(std::atan2(dy, dx));
    }

    if (drop && _ballController) {
        const math::Vector2D& c = _ballController->position();
        if (b.distance(c) > 1.5 * _ballController->width || _z.value > _ballController->zHeight())
            setBallController(nullptr);
    }
}

// The previous controller is the one being replaced, or the new player when nobody held the ball:
// none to A gives A, A to B gives A, B to none gives B. Going from none to none keeps it.
void Ball::setBallController(Player* p) {
    if (_ballController)
        _previousBallController = _ballController;
    else if (p)
        _previousBallController = p;
    _ballController = p;
    refreshBallController();
}

void Ball::refreshBallController() {
    FieldPlayer* fp = _ballController ? _ballController->asFieldPlayer() : nullptr;
    if (fp && _stats) _stats->startPossession(fp->statsTeam, fp->pData().id());
}

void Ball::setTackled() {
    _tackledTs = matchNow();
}

bool Ball::checkTackled() {
    if (_tackledTs >= 0 && matchNow() - _tackledTs < TACKLE_TIMEOUT) return true;
    _tackledTs = -1;
    return false;
}

// The sign of ratio is the side the ball is put on and its size scales the speed; above 1 it is a
// bumper, which sends the ball off at BUMPER_SPEED however fast it came. With radius 8, ratio 0.5,
// wall 100, bias 0 and _bounceCoef 1, velocity (-10, 4) becomes (5, 2) and x becomes 102. The x
// velocity is reversed whatever the sign, so the ball must be moving towards the wall.
void Ball::bounceV(double ratio, double wall, double bias) {
    double a = std::fabs(ratio);
    bool bumper = a > 1;
    if (bumper) ratio = ratio < 0 ? -1 : 1;
    if (engaged && _z.value >= 0.1)
        MatchSounds::play(bumper ? MatchSounds::BOUNCE_BUMPER : MatchSounds::BOUNCE_WALL, 1);
    _z.clipX = ratio < 0 ? -1 : 1;
    double rad = _radius / 4;
    double nx = ratio > 0 ? wall + rad + bias : wall - rad + bias;
    math::Vector2D& v = body().velocity();
    if (bumper) {
        double t = std::atan2(v.y, v.x);
        v.set(-std::cos(t) * BUMPER_SPEED, std::sin(t) * BUMPER_SPEED);
    } else {
        double k = _bounceCoef * a;
        v.set(-v.x * k, v.y * k);
    }
    _spin = NaN;
    translate(nx, body().y + v.y * RATE);
}

// The same rule with the axes swapped: y is placed beside the wall, and x moves on by a sixtieth
// of a second.
void Ball::bounceH(double ratio, double wall, double bias) {
    double a = std::fabs(ratio);
    bool bumper = a > 1;
    if (bumper) ratio = ratio < 0 ? -1 : 1;
    if (engaged && _z.value >= 0.1)
        MatchSounds::play(bumper ? MatchSounds::BOUNCE_BUMPER : MatchSounds::BOUNCE_WALL, 1);
    _z.clipY = ratio < 0 ? -1 : 1;
    double rad = _radius / 4;
    double ny = ratio > 0 ? wall + rad + bias : wall - rad + bias;
    math::Vector2D& v = body().velocity();
    if (bumper) {
        double t = std::atan2(v.y, v.x);
        v.set(std::cos(t) * BUMPER_SPEED, -std::sin(t) * BUMPER_SPEED);
    } else {
        double k = _bounceCoef * a;
        v.set(v.x * k, -v.y * k);
    }
    _spin = NaN;
    translate(body().x + v.x * RATE, ny);
}

void Ball::bounceZ(double ceil) {
    if (_z.value > ceil) {
        _z.value = ceil;
        // The lift ends here but applied is kept, so the next floor bounce keeps its strength.
        _z._f = 0;
    }
}

void Ball::bounce(const math::Vector2D& normal, double bounceCoef, double distance) {
    if (_z.applied >= 3) playBounceSound(MatchSounds::BOUNCE_FLOOR, 0.4);
    double k = BOUNCE_COEF * bounceCoef;
    math::Vector2D& v = body().velocity();
    math::Vector2D::bounce(v, v, normal, k);
    _spin = NaN;
    const math::Vector2D& p = body();
    // The normal points into the obstacle, because the ball is moved against it: normal (1, 0) and
    // distance 3 shift x by -3.
    translate(p.x - normal.x * distance, p.y - normal.y * distance);
}

void Ball::bounceAngle(double rad, double bounceCoef, double distance) {
    bounce(math::Vector2D(std::cos(rad), std::sin(rad)), bounceCoef, distance);
}

void Ball::setVisible(bool value) {
    if (!_clip) return;
    _clip->setVisible(value);
    if (_shadowView) _shadowView->setVisible(value);
}

bool Ball::visible() const {
    return _clip && _clip->visible();
}

void Ball::drawShadow(double s) {
    if (!_shadowView || !_clip) return;
    const math::Vector2D& b = body();
    _shadowView->setRotation(std::atan2(b.y - fieldH / 2, fieldW / 2));
    double sx = _ballIScale, sy = _ballIScale;
    double o1 = 0, o2 = s;
    if (!inGoal) {
        double w = fieldW - b.x;
        // Near the right edge the part of the shadow's distance past the edge is shortened: s 40
        // and w 24 give 24 + 16 * 5 / 8 = 34.
        if (w < s) {
            o1 = w > 0 ? w : 0;
            o2 = (s - o1) * 5 / 8;
            sx = _ballIScale * 1.3;
        }
        if (b.y < 0) {
            o1 = 0;
            // A third of the overshoot comes off the distance: s 40 and b.y -30 leave at most 30.
            o2 = std::min(o2, s + b.y * 5 / 15);
            sy = _ballIScale * 1.3;
        }
        if (b.y > fieldH) {
            o1 = 0;
            o2 = std::min(o2, s - (b.y - fieldH) * 5 / 15);
            sy = _ballIScale * 1.3;
        }
    }
    _shadowView->setScale(sx, sy);
    _shadowView->setPosition(_clip->x() + 5 + o1 + o2, _clip->y() + 5);
}

bool Ball::isRemoteControlled() const {
    // Once within COMPENSATION_DIST of the received position the ball obeys local calls again,
    // even if the remote clock is newer.
    return !std::isnan(_remotePosition.x) && body().distance(_remotePosition) > COMPENSATION_DIST &&
           _remoteControlled;
}

void Ball::updateRemoteControl() {
    _remoteControlled = networkActive ? _remoteControlClock > lastControlClock : false;
}

void Ball::recordPhysic(physic::ByteBuffer& bytes) {
    const physic::Body& b = body();
    // The fields must stay in the order updatePhysic reads them. Positions lose their fraction,
    // 12.7 becoming 12.
    bytes.writeInt(math::truncateToInt32(b.x));
    bytes.writeInt(math::truncateToInt32(b.y));
    bytes.writeFloat(math::toFloat32(b.velocity().x));
    bytes.writeFloat(math::toFloat32(b.velocity().y));
    bytes.writeFloat(math::toFloat32(_z.lift()));
    bytes.writeInt(lastControlClock);
}

void Ball::updatePhysic(physic::ByteBuffer& bytes, uint32_t) {
    if (!NetworkLimits::take(bytes, RECORD_SIZE)) return;
    // Forgotten before the checks, so a record with values out of limits lets local calls through
    // again. The fields are all read before they are judged, which leaves the buffer past the
    // record either way.
    _remotePosition.set(NaN, NaN);
    double x = bytes.readInt();
    double y = bytes.readInt();
    double vx = bytes.readFloat();
    double vy = bytes.readFloat();
    double lift = bytes.readFloat();
    int32_t clock = bytes.readInt();
    if (!NetworkLimits::place(x, y, fieldW, fieldH) || !NetworkLimits::speed(vx) ||
        !NetworkLimits::speed(vy) || !NetworkLimits::lift(lift))
        return;
    _remoteControlClock = clock;
    _remotePosition.set(x, y);
    updateRemoteControl();
    if (!_remoteControlled) return;
    internalUpdatePhysic(x, y, vx, vy, lift);
}

void Ball::internalUpdatePhysic(double x, double y, double velX, double velY, double zF) {
    physic::Body& b = body();
    double d = b.distanceToPoint(x, y);
    b.velocity().set(velX, velY);
    _z._f = zF;
    if (d > COMPENSATION_DIST) {
        // The ball is pushed towards the point, not placed on it. The angle has y flipped, hence
        // the minus on the sine: from (0, 0) to (0, 100) a is -90 degrees and the force is (0, f).
        double a = std::atan2(b.y - y, x - b.x);
        double f = 2 * b.distanceToForce(d);
        b.setForce(std::cos(a) * f, -std::sin(a) * f);
    }
}

void Ball::resetPhysic() {
    _remotePosition.set(NaN, NaN);
    _remoteControlled = false;
    lastControlClock = -1;
    networkActive = false;
}

void Ball::reset() {
    // Has no effect while the ball is remote-controlled, so resetPhysic must come first if the
    // ball has to stop.
    clearVelocity();
    _z.clear();
    _path = 0;
    setBallController(nullptr);
    // setBallController may have just stored the old controller here, so this is cleared after it.
    _previousBallController = nullptr;
    setVisible(true);
    drop = true;
    _spin = NaN;
}

void Ball::record(physic::DisplayStatus& status) {
    if (disposed()) return;
    physic::WorldObject::record(status);
    status.z = _z.value;
    status.mark = _clip->visible() ? 1 : 0;
    status.depth = inGoal ? 0 : 1;
}

void Ball::forward(const physic::DisplayStatus& status) {
    if (disposed()) return;
    physic::WorldObject::forward(status);
    if (status.mark != 0) setVisible(true);
    inGoal = status.depth == 0;
    // inGoal must be set by now, since it decides whether the shadow is shortened at the edges.
    drawShadow(5 * status.z);
}

void Ball::dispose() {
    _ballController = nullptr;
    _previousBallController = nullptr;
    dispatcher.removeAllEventListeners();
    physic::WorldObject::dispose();
    _clip = nullptr;
    _shadowView = nullptr;
    _circle = nullptr;
}

}  // namespace gameplay
