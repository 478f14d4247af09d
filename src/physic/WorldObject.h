#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include "math/Vector2D.h"
#include "physic/Body.h"
#include "physic/ByteBuffer.h"
#include "physic/IMovable.h"
#include "physic/IRecordable.h"
#include "physic/IWorldView.h"
#include "physic/collision/ICollidable.h"
#include "platform/core/IAnimatable.h"

namespace physic {

// Everything that moves on the pitch: a view, an optional shadow, a current collision shape and a
// point-mass body that is also its position. One advanceTime a frame from the animation clock.
//
// The constructor places the object (translate) while it is only a WorldObject, so only the base
// displayAt runs: a subclass whose displayAt does more places itself again at the end of its own
// constructor.
class WorldObject : public platform::IAnimatable, public IMovable, public IRecordable {
  public:
    static constexpr double MIN_DISTANCE_TO_DESTINATION = 5;  // pitch units: arrived when nearer
    struct ShadowIsView {};

    // The shape given here is the standard shape, owned by the object; a null shadow means none.
    WorldObject(std::unique_ptr<IWorldView> view, std::unique_ptr<IWorldView> shadow,
                std::unique_ptr<ICollidable> cObject, double mass, double friction);
    // The view is its own shadow (it is disposed once).
    WorldObject(std::unique_ptr<IWorldView> view, ShadowIsView, std::unique_ptr<ICollidable> cObject,
                double mass, double friction);
    ~WorldObject() override;
    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;

    IWorldView* viewO() const { return _view.get(); }
    IViewClip* viewMc() const { return _view ? _view->clip() : nullptr; }
    IWorldView* shadow() const { return _shadow; }
    int mapTile = -1;

    virtual ICollidable* cObject() const { return _cObject; }
    // The shape used against the pitch walls.
    virtual ICollidable* standardCObject() const { return _cObject; }
    math::Vector2D& velocity() { return _body->velocity(); }
    const math::Vector2D& position() const override { return *_body; }
    math::Vector2D& position() { return *_body; }
    const math::Vector2D& previousPos() const { return _previousPos; }
    const math::Vector2D& destination() const { return _destination; }
    Body& body() { return *_body; }
    const Body& body() const { return *_body; }
    const math::Vector2D& currentForce() const { return _currentForce; }
    double angle() const { return _angle; }
    double arrivalRadius() const { return _zone; }

    virtual void translate(double x, double y);
    virtual void rotate(double angle);
    virtual bool reachedPosition(const math::Vector2D& dest);
    void advanceTime(double time) override;
    virtual void clearVelocity();
    virtual void setForce(double x, double y, double friction = std::numeric_limits<double>::quiet_NaN());
    virtual void setDestination(double x, double y, double forceX, double forceY,
                                double friction = std::numeric_limits<double>::quiet_NaN());
    virtual void resetReachedDestination();
    // Players bounce off the walls; a kind that meets a wall without overriding this is a fault.
    virtual void collidedWall(double bounceCoef, const math::Vector2D& p0, const math::Vector2D& p1);

    // The network physics record: 24 bytes, big-endian.
    virtual void recordPhysic(ByteBuffer& bytes);
    virtual void resetPhysic() {}
    virtual void updatePhysic(ByteBuffer& bytes, uint32_t deltaTs);

    void record(DisplayStatus& status) override;
    void forward(const DisplayStatus& status) override;
    // Safe to call more than once (the replay recorder and the owner may both call it).
    void dispose() override;
    bool disposed() const { return !_body; }

  protected:
    // Moves shape c to the object's place and turn, and makes it the current shape.
    void updateCollidable(ICollidable* c);
    virtual void displayAt(double x, double y);

    double _angle = std::numeric_limits<double>::quiet_NaN();
    std::unique_ptr<Body> _body;
    math::Vector2D _previousPos;
    math::Vector2D _destination;
    math::Vector2D _currentForce;
    math::Vector2D _remotePosition;
    ICollidable* _cObject = nullptr;

  private:
    void release();

    std::unique_ptr<IWorldView> _view;
    std::unique_ptr<IWorldView> _ownedShadow;
    IWorldView* _shadow = nullptr;
    std::unique_ptr<ICollidable> _standardShape;
    double _minDistanceToDest = std::numeric_limits<double>::quiet_NaN();
    double _zone = 0;
};

}  // namespace physic
