#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include "gameplay/ClipView.h"
#include "physic/WorldObject.h"
#include "physic/collision/Circle.h"
#include "physic/collision/IBoundaryBall.h"
#include "physic/collision/ICollisionCallback.h"
#include "platform/events/EventDispatcher.h"

namespace model {
class GameStats;
}

namespace gameplay {

class Player;

// The match ball: a point mass on a circle collider with its own height model. It rolls, lifts,
// curves toward a spin angle while it bounces, bounces off walls and nets when the pitch's zone
// says so, draws its shadow and scale for its height, and knows who controls it.
class Ball : public physic::WorldObject, public physic::ICollisionCallback, public physic::IBoundaryBall {
  public:
    static constexpr double INITIAL_SCALE = 0.8;
    static constexpr int TACKLE_TIMEOUT = 300;       // ms
    static constexpr double COMPENSATION_DIST = 10;  // pitch units
    static constexpr double FRAME_TO_RAD = 0.02;     // roll per pitch unit and unit of radius
    static constexpr const char* SHOT = "ball.Shot";
    static constexpr double MASS = 2;
    static constexpr double FRICTION = 0.025;
    static constexpr double BOUNCE_COEF = 1.5;
    static constexpr double MAX_LIFT_IMPULSE = 150000;
    static constexpr double BUMPER_SPEED = 2000;  // units per second
    static constexpr size_t RECORD_SIZE = 24;     // bytes of the network record

    // The one-dimensional height model: the crossbar stands at 8.
    class Altitude {
      public:
        Altitude(double gravity, double mass) : _gravity(gravity), _mass(mass * 300) {}
        void impulse(double force);
        void update();
        void clear();
        double lift() const { return _f; }
        void setLift(double f) { _f = f; }

        double applied = 0;
        double value = 0;
        bool hasBounced = false;
        double delta = 0;
        int clipX = 0;
        int clipY = 0;

      private:
        friend class Ball;
        double _gravity;
        double _mass;
        double _f = 0;
    };

    // The view is shown at the base scale (its scale now × 0.8); the shadow may be null.
    Ball(std::unique_ptr<ClipView> view, std::unique_ptr<View> shadow, model::GameStats* stats);

    // ICollisionCallback: contacts are handled by the players.
    void collided(physic::ICollisionCallback&) override {}
    void noCollision() override {}
    physic::ICollidable* cObject() const override { return physic::WorldObject::cObject(); }
    const math::Vector2D& position() const override { return physic::WorldObject::position(); }
    math::Vector2D& position() { return physic::WorldObject::position(); }

    // IBoundaryBall
    math::Vector2D& boundaryPosition() override { return body(); }
    const math::Vector2D& boundaryVelocity() const override { return body().velocity(); }
    double height() const override { return _z.value; }
    double collisionRadius() const override { return _radius; }
    void bounceV(double ratio, double wall, double bias) override;
    void bounceH(double ratio, double wall, double bias) override;
    void bounceZ(double ceil) override;

    // A kick: ground force (x, y), lift z and the spin angle it bends toward (NaN: straight).
    void shoot(double x, double y, double z, double curve = std::numeric_limits<double>::quiet_NaN());
    void setForce(double x, double y, double friction = std::numeric_limits<double>::quiet_NaN()) override;
    void clearVelocity() override;
    void removeEffect() { _spin = std::numeric_limits<double>::quiet_NaN(); }
    void advanceTime(double time) override;

    Player* ballController() const { return _ballController; }
    void setBallController(Player* p);
    void refreshBallController();
    Player* previousBallController() const { return _previousBallController; }

    void setTackled();
    // True while a tackle on the ball is less than 300 ms old.
    bool checkTackled();

    // Off a player: the normal has unit length; the ball is then moved `distance` against it.
    void bounce(const math::Vector2D& normal, double bounceCoef, double distance);
    void bounceAngle(double rad, double bounceCoef, double distance);

    void setVisible(bool value);
    bool visible() const;
    double spin() const { return _spin; }
    const Altitude& altitude() const { return _z; }
    double baseScale() const { return _ballIScale; }
    ClipView& view() { return *_clip; }
    View* shadowView() const { return _shadowView; }

    bool remoteControlled() const { return _remoteControlled; }
    void updateRemoteControl();
    void recordPhysic(physic::ByteBuffer& bytes) override;
    // Drops a record shorter than its kind or holding numbers no peer sends.
    void updatePhysic(physic::ByteBuffer& bytes, uint32_t deltaTs) override;
    void resetPhysic() override;
    const math::Vector2D& remotePosition() const { return _remotePosition; }

    void reset();
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    bool engaged = false;
    double fieldW = 0;
    double fieldH = 0;
    bool drop = true;
    platform::EventDispatcher dispatcher;
    int32_t lastControlClock = -1;
    bool networkActive = false;
    bool inGoal = false;

  protected:
    virtual bool isRemoteControlled() const;
    virtual void internalUpdatePhysic(double x, double y, double velX, double velY, double zF);

  private:
    struct Parts {
        std::unique_ptr<ClipView> view;
        std::unique_ptr<View> shadow;
        std::unique_ptr<physic::Circle> circle;
        double baseScale = 1;
    };
    static Parts prepare(std::unique_ptr<ClipView> view, std::unique_ptr<View> shadow);
    Ball(Parts parts, model::GameStats* stats);

    void drawShadow(double s);
    void playBounceSound(const char* sound, double volume);
    double shadowDistance() const { return 5 * _z.value; }

    ClipView* _clip = nullptr;
    View* _shadowView = nullptr;
    Altitude _z{-0.9, 10};
    double _spin = std::numeric_limits<double>::quiet_NaN();
    double _bounceCoef = BOUNCE_COEF;
    physic::Circle* _circle = nullptr;
    double _radius = 0;
    Player* _ballController = nullptr;
    Player* _previousBallController = nullptr;
    double _path = 0;
    double _ballIScale = 1;
    int32_t _tackledTs = -1;
    model::GameStats* _stats;
    bool _remoteControlled = false;
    int32_t _remoteControlClock = -1;
};

}  // namespace gameplay
