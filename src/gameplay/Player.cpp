/*
 * Adds match behaviour to a physics body: a name tag that follows the figure, a clamp at walls, a
 * memory of contacts and time windows for shots and passes. advanceTime() and forward() let
 * physic::WorldObject move first and place the tag afterwards, so it sits at the new position.
 * Time stamps come from matchNow(), with -1 for none, and are compared with the clock when a step
 * or a query comes along. Once disposed, both methods return at once.
 */
#include "gameplay/Player.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/MatchTime.h"
#include "gameplay/ShootController.h"
#include "kw/utils/KwMath.h"

namespace gameplay {

namespace {
// Marks "no pass destination", since any real coordinate could be a valid one. NaN never equals
// itself, so test for it with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

// Reads the size and position while the view is still at hand, because the base constructor then
// takes it over. A 40 by 60 figure without a box of its own gets one of 60 by 90.
Player::Parts Player::prepare(std::unique_ptr<FigureView> view, std::unique_ptr<View> shadow,
                              std::unique_ptr<physic::Box> box) {
    Parts p;
    p.width = view->width();
    p.height = view->height();
    if (!box) box = std::make_unique<physic::Box>(view->x(), view->y(), 1.5 * p.width, 1.5 * p.height);
    p.view = std::move(view);
    p.shadow = std::move(shadow);
    p.box = std::move(box);
    return p;
}

Player::Player(std::unique_ptr<FigureView> view, std::unique_ptr<View> shadow, Ball* ball,
               std::unique_ptr<ShootController> sc, std::unique_ptr<PlayerParams> params, double mass,
               double friction, std::unique_ptr<physic::Box> box, const std::string& name, bool starPlayer)
    : Player(prepare(std::move(view), std::move(shadow), std::move(box)), ball, std::move(sc),
             std::move(params), mass, friction, name, starPlayer) {}

Player::Player(Parts parts, Ball* ball, std::unique_ptr<ShootController> sc,
               std::unique_ptr<PlayerParams> params, double mass, double friction, const std::string& name,
               bool starPlayer)
    : physic::WorldObject(std::move(parts.view), std::move(parts.shadow), std::move(parts.box), mass,
                          friction),
      force(0, 0),
      width(parts.width),
      height(parts.height),
      _ball(ball),
      _sC(std::move(sc)),
      _params(std::move(params)),
      _wallNormal(0, 0),
      _passDestination(NaN, NaN) {
    // The base class now owns these objects; the members are only typed shortcuts to them. The
    // static casts hold because Parts fixes the types that were handed over.
    _figure = static_cast<FigureView*>(viewO());
    _shadowView = static_cast<View*>(shadow());
    _box = static_cast<physic::Box*>(cObject());
    if (!name.empty()) {
        _playerName =
            std::make_unique<View>(View::Kind::TEXT, starPlayer ? "ingameTextFields._starPlayerNameTf"
                                                                : "ingameTextFields._playerNameTf");
        _playerName->text = name;
        _playerName->setTouchable(false);
    }
    placeName();
}

Player::~Player() = default;

double Player::speed() const {
    return body().velocity().Length();
}

void Player::init(double x, double y) {
    translate(x, y);
    clearVelocity();
}

void Player::setFrameRate(double force, double maxForce) {
    // Keeps the clip between 3 and 60 frames a second, then passes on the time per frame. A force
    // of 50000 out of 250000 gives 12 frames a second, or 1/12 s each; no force still gives 3.
    double fps = kw::KwMath::max(3, kw::KwMath::min(force / maxForce * 60, 60));
    clip().setFrameRate(1 / fps);
}

void Player::advanceTime(double time) {
    if (disposed()) return;
    physic::WorldObject::advanceTime(time);
    // Cleared after the base step, so a wall contact reported later stays visible until the next
    // step.
    _collidedWall = false;
    // A pass stamped at 5000 still stands at 6000 and is dropped by the first step after that.
    if (_passDestinationTs > 0 && matchNow() - _passDestinationTs > PASS_DESTINATION_TIMEOUT)
        resetPassDestination();
    placeName();
}

void Player::placeName() {
    if (!_playerName || !_figure) return;
    double x = _figure->x(), y = _figure->y();
    double w = _playerName->baseWidth(), h = _playerName->baseHeight();
    if (_playerName->rotation() == 0) {
        // With the figure at (200, 300), a 60 by 20 tag goes to (200, 260) and a 16 wide icon to x
        // = 152.
        _playerName->setPosition(x, y - 30 - h / 2);
        if (_icon) _icon->setPosition(_playerName->x() - _icon->width() - w / 2 - 2, _playerName->y());
    } else {
        // Here the tag counts as turned a quarter, so its height is taken off x and its width runs
        // along y.
        _playerName->setPosition(x - 30 - h, y);
        if (_icon) _icon->setPosition(_playerName->x(), _playerName->y() + _icon->width() + 2 + w / 2);
    }
}

void Player::setIcon(std::unique_ptr<View> icon) {
    _icon = std::move(icon);
    placeName();
}

void Player::collidedWall(double, const math::Vector2D& p0, const math::Vector2D& p1) {
    // The normal's side depends on the order of the end points: (0, 0) to (0, 100) gives (1, 0),
    // the reverse gives (-1, 0). With radius 20 the first puts the body at x = 20. Only one
    // coordinate is clamped, so walls must run along an axis.
    _wallNormal.set(p1.y - p0.y, p0.x - p1.x);
    _wallNormal.Normalize();
    double r = cObject() ? cObject()->radius() : 0;
    physic::Body& b = body();
    if (p0.x == p1.x)
        b.x = p0.x + _wallNormal.x * r;
    else
        b.y = p0.y + _wallNormal.y * r;
    _collidedWall = true;
}

void Player::collided(physic::ICollisionCallback&) {
    // Any second report before noCollision() counts as a continued contact, even if it comes from
    // another body.
    if (_collisionState == NO_COLLISION)
        _collisionState = BEGAN_COLLISION;
    else
        _collisionState = KEEP_COLLISIONING;
}

void Player::noCollision() {
    _collisionState = NO_COLLISION;
}

void Player::shoot() {
    if (_sC) _sC->shoot(MAX_SHOOT_FORCE, MAX_LIFT_FORCE);
}

void Player::setJustShooted() {
    _shootedTs = matchNow();
}

bool Player::checkHasJustShooted() {
    // A shot at 5000 counts up to 5399. From 5400 on the query also erases the stamp, so
    // shootedTs() then answers -1.
    if (_shootedTs > 0 && matchNow() - _shootedTs < SHOOT_TIMEOUT) return true;
    _shootedTs = -1;
    return false;
}

void Player::setPassDestination(double x, double y) {
    _passDestination.set(x, y);
    _passDestinationTs = matchNow();
}

void Player::resetPassDestination() {
    if (std::isnan(_passDestination.x)) return;
    _passDestinationTs = -1;
    _passDestination.set(NaN, NaN);
}

bool Player::able(std::string_view) {
    return false;
}

bool Player::setState(std::string_view) {
    return true;
}

void Player::forward(const physic::DisplayStatus& status) {
    if (disposed()) return;
    physic::WorldObject::forward(status);
    placeName();
}

void Player::dispose() {
    if (disposed()) return;
    physic::WorldObject::dispose();
    _figure = nullptr;
    _shadowView = nullptr;
    _box = nullptr;
    if (_sC) _sC->dispose();
    _sC.reset();
    // The sets belong to the side and are shared, so each player disposed calls this on them
    // again; they must outlive the last player.
    if (teamates) teamates->dispose();
    if (opponents) opponents->dispose();
    teamates = nullptr;
    opponents = nullptr;
    if (_icon) _icon->dispose();
    if (_playerName) _playerName->dispose();
    _icon.reset();
    _playerName.reset();
    _ball = nullptr;
}

}  // namespace gameplay
