#pragma once
#include <memory>

#include "gameplay/token/IBooster.h"
#include "model/booster/BoosterInfo.h"
#include "physic/WorldObject.h"
#include "physic/collision/ICollisionCallback.h"
#include "platform/events/EventDispatcher.h"

namespace gameplay {

class FieldPlayer;
class Ground;
class Team;
class View;

// One booster token: it lies on the pitch bobbing over its shadow until its life ends or the
// user's player runs over it, and once launched it is also the running effect, one frame at a time.
// Its events, each with the token as data: "booster" (touched), "boosterElapsed" (its life on the
// pitch is over), "boosterExhausted" (its effect ended).
class Booster : public physic::WorldObject, public physic::ICollisionCallback, public IBooster {
  public:
    static constexpr const char* BOOSTER = "booster";
    static constexpr const char* BOOSTER_ELAPSED = "boosterElapsed";
    static constexpr const char* BOOSTER_EXHAUSTED = "boosterExhausted";
    static constexpr int DEFAULT_DURATION = 240;  // frames
    static constexpr double PICTURE_SIZE = 50;    // pitch units
    static constexpr double FRAME_MS = 16.666;

    // The token's spawn point is the cell corner (lx, ly); the pitch draws it once it is placed.
    Booster(const model::BoosterInfo& info, double lx, double ly);
    ~Booster() override;

    const math::Vector2D& position() const override { return physic::WorldObject::position(); }
    physic::ICollidable* cObject() const override { return physic::WorldObject::cObject(); }
    void collided(physic::ICollisionCallback&) override {}
    // One frame of the token lying on the pitch.
    void noCollision() override;
    // One frame of the running effect; the argument is ignored.
    void advanceTime(double time) final;
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    virtual void refresh() {}
    virtual bool equals(const Booster& other);
    void transform(PlayerParams&) override {}
    void activate(FieldPlayer* player);
    virtual bool launch(Team& team);
    virtual void deactivate();

    // The pitch the token was placed on; set by the booster controller.
    void place(Ground& ground);
    Ground* ground() const { return _ground; }
    View* picture() const;
    View* shadowPicture() const;
    platform::EventDispatcher& events() { return _events; }

    model::BoosterInfo data;
    bool owned = false;
    int duration = DEFAULT_DURATION;
    int timeout;
    FieldPlayer* target = nullptr;
    double sy;
    double ix;
    double rad = 0;

  protected:
    void displayAt(double x, double y) final;
    virtual void update() {}

    Ground* _ground = nullptr;

  private:
    platform::EventDispatcher _events;
};

}  // namespace gameplay
