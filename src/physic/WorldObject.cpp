#include "physic/WorldObject.h"

#include <cmath>
#include <stdexcept>

#include "math/Truncate.h"

namespace physic {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

WorldObject::WorldObject(std::unique_ptr<IWorldView> view, std::unique_ptr<IWorldView> shadow,
                         std::unique_ptr<ICollidable> cObject, double mass, double friction)
    : _previousPos(0, 0), _destination(NaN, NaN), _currentForce(0, 0), _remotePosition(NaN, NaN) {
    if (!view) throw std::invalid_argument("a world object needs a view");
    _view = std::move(view);
    _ownedShadow = std::move(shadow);
    _shadow = _ownedShadow.get();
    _view->setTouchable(false);
    _standardShape = std::move(cObject);
    _cObject = _standardShape.get();
    _previousPos.set(_view->x(), _view->y());
    _body = std::make_unique<Body>(mass, friction, _view->x(), _view->y());
    translate(_view->x(), _view->y());
    _zone = 2 * (_cObject ? _cObject->radius() : 0);
}

WorldObject::WorldObject(std::unique_ptr<IWorldView> view, ShadowIsView, std::unique_ptr<ICollidable> cObject,
                         double mass, double friction)
    : WorldObject(std::move(view), nullptr, std::move(cObject), mass, friction) {
    _shadow = _view.get();
}

WorldObject::~WorldObject() {
    release();
}

void WorldObject::updateCollidable(ICollidable* c) {
    if (!c || !_body) return;
    c->translate(_body->x, _body->y);
    // Before the first turn there is no angle to give; NaN corners would never touch anything.
    if (!std::isnan(_angle)) c->rotate(_angle);
    _cObject = c;
}

void WorldObject::translate(double x, double y) {
    _previousPos.set(_view->x(), _view->y());
    displayAt(x, y);
}

void WorldObject::displayAt(double x, double y) {
    _view->setPosition(x, y);
    _body->set(x, y);
    if (_shadow && _shadow != _view.get()) _shadow->setPosition(_view->x(), _view->y());
    if (_cObject) _cObject->translate(x, y);
}

void WorldObject::rotate(double angle) {
    _angle = angle;
    _view->setRotation(angle);
    if (_cObject) _cObject->rotate(angle);
}

bool WorldObject::reachedPosition(const math::Vector2D& dest) {
    if (std::isnan(dest.x) || std::isnan(dest.y)) return false;
    double d = _body->distance(dest);
    if (d < _minDistanceToDest) {
        _minDistanceToDest = d;
        if (d < MIN_DISTANCE_TO_DESTINATION) {
            resetReachedDestination();
            return true;
        }
        return false;
    }
    if (d < _zone) {
        resetReachedDestination();
        return true;
    }
    return false;
}

void WorldObject::advanceTime(double time) {
    if (!_body) return;
    _previousPos.set(_body->x, _body->y);
    if (reachedPosition(_destination)) {
        _destination.set(NaN, NaN);
        clearVelocity();
        setForce(0, 0);
    }
    _body->update(time);
    displayAt(_body->x, _body->y);
}

void WorldObject::clearVelocity() {
    _body->velocity().set(0, 0);
}

void WorldObject::setForce(double x, double y, double friction) {
    _body->setForce(x, y);
    if (!std::isnan(friction)) _body->friction = friction;
    _currentForce.set(x, y);
}

void WorldObject::setDestination(double x, double y, double forceX, double forceY, double friction) {
    resetReachedDestination();
    if (_body->distanceToPoint(x, y) < MIN_DISTANCE_TO_DESTINATION) {
        _destination.set(NaN, NaN);
        setForce(0, 0);
        return;
    }
    _destination.set(x, y);
    double a = std::atan2(_body->y - y, x - _body->x);
    setForce(std::cos(a) * forceX, -std::sin(a) * forceY, friction);
}

void WorldObject::resetReachedDestination() {
    _minDistanceToDest = std::numeric_limits<double>::max();
}

void WorldObject::collidedWall(double, const math::Vector2D&, const math::Vector2D&) {
    throw std::runtime_error("collidedWall must be overriden");
}

void WorldObject::recordPhysic(ByteBuffer& bytes) {
    IViewClip* clip = viewMc();
    bytes.writeInt(math::truncateToInt32(_body->x));
    bytes.writeInt(math::truncateToInt32(_body->y));
    bytes.writeFloat(math::toFloat32(_angle));
    bytes.writeFloat(math::toFloat32(_view->scaleX()));
    bytes.writeInt(clip ? clip->currentFrame() : 0);
    bytes.writeFloat(math::toFloat32(_currentForce.Length()));
}

void WorldObject::updatePhysic(ByteBuffer& bytes, uint32_t) {
    bytes.readInt();
    bytes.readInt();
    bytes.readFloat();
    bytes.readFloat();
    bytes.readInt();
    bytes.readFloat();
}

void WorldObject::record(DisplayStatus& status) {
    status.x = _view->x();
    status.y = _view->y();
    status.scaleX = _view->scaleX();
    status.scaleY = _view->scaleY();
    status.rotation = _view->rotation();
    IViewClip* clip = viewMc();
    status.frame = clip ? clip->currentFrame() : 0;
}

void WorldObject::forward(const DisplayStatus& status) {
    _body->set(status.x, status.y);
    _view->setPosition(status.x, status.y);
    if (_shadow && _shadow != _view.get()) _shadow->setPosition(status.x, status.y);
    _view->setScale(status.scaleX, status.scaleY);
    _view->setRotation(status.rotation);
    if (IViewClip* clip = viewMc()) clip->setCurrentFrame(math::truncateToInt32(status.frame));
}

void WorldObject::dispose() {
    release();
}

void WorldObject::release() {
    if (!_view) return;
    _view->dispose();
    if (_shadow && _shadow != _view.get()) _shadow->dispose();
    if (_body) _body->dispose();
    _shadow = nullptr;
    _ownedShadow.reset();
    _view.reset();
    _body.reset();
    _cObject = nullptr;
    _standardShape.reset();
}

}  // namespace physic
