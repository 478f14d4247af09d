#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gameplay/ClipView.h"
#include "gameplay/PlayerParams.h"
#include "kw/utils/Set.h"
#include "math/Vector2D.h"
#include "physic/WorldObject.h"
#include "physic/collision/Box.h"
#include "physic/collision/ICollisionCallback.h"

namespace model {
class BasePlayerData;
}

namespace gameplay {

class Ball;
class FieldPlayer;
class Ground;
class Keeper;
class ShootController;

// What every footballer on the pitch shares: a figure, its shot and pass builder, the sets of its
// team-mates and opponents, its in-match values, the pass aimed at it, the time of its last shot,
// the wall clamp and a three-state memory of contacts.
class Player : public physic::WorldObject, public physic::ICollisionCallback {
  public:
    using PlayerSet = kw::Set<Player*>;

    static constexpr unsigned NO_COLLISION = 0;
    static constexpr unsigned BEGAN_COLLISION = 1;
    static constexpr unsigned KEEP_COLLISIONING = 2;
    static constexpr int PASS_DESTINATION_TIMEOUT = 1000;  // ms
    static constexpr int SHOOT_TIMEOUT = 400;              // ms: the just-shot window
    static constexpr double MIN_SHOOT_VELOCITY = 400;      // units per second
    static constexpr double MAX_SHOOT_FORCE = 250000;
    static constexpr double MAX_LIFT_FORCE = 75000;
    static constexpr double MASS = 0.1;
    static constexpr double FRICTION = 0.5;

    // A figure without ball or shoot controller is a display-only player (a team-creation screen's
    // runner); no match operation may be called on it. Without a box the standard box is 1.5 times
    // the figure. A non-empty name gets a name tag, in the star style for contract players.
    Player(std::unique_ptr<FigureView> view, std::unique_ptr<View> shadow, Ball* ball,
           std::unique_ptr<ShootController> sc, std::unique_ptr<PlayerParams> params, double mass,
           double friction, std::unique_ptr<physic::Box> box = nullptr, const std::string& name = {},
           bool starPlayer = false);
    ~Player() override;

    physic::ICollidable* cObject() const override { return physic::WorldObject::cObject(); }
    const math::Vector2D& position() const override { return physic::WorldObject::position(); }
    math::Vector2D& position() { return physic::WorldObject::position(); }
    void collided(physic::ICollisionCallback& other) override;
    void noCollision() override;

    virtual void init(double x, double y);
    void advanceTime(double time) override;
    void collidedWall(double bounceCoef, const math::Vector2D& p0, const math::Vector2D& p1) override;
    virtual void shoot();
    void setJustShooted();
    virtual bool checkHasJustShooted();
    void clearShoot() { _shootedTs = -1; }
    const math::Vector2D& passDestination() const { return _passDestination; }
    void setPassDestination(double x, double y);
    void resetPassDestination();
    // Whether the player may do the action now; the base allows nothing.
    virtual bool able(std::string_view action);
    virtual bool setState(std::string_view action);
    // The clip's label for a field player; "" in the base.
    virtual std::string_view state() const { return {}; }
    // A ball is within reach only while its height is below this.
    virtual double zHeight() const { return 1; }
    virtual const model::BasePlayerData* data() const { return nullptr; }
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    virtual FieldPlayer* asFieldPlayer() { return nullptr; }
    virtual Keeper* asKeeper() { return nullptr; }

    FigureView& figure() { return *_figure; }
    const FigureView& figure() const { return *_figure; }
    FrameTimeline& clip() { return _figure->timeline(); }
    const FrameTimeline& clip() const { return _figure->timeline(); }
    View* shadowView() const { return _shadowView; }
    ShootController* sC() const { return _sC.get(); }
    PlayerParams& params() { return *_params; }
    const PlayerParams& params() const { return *_params; }
    Ball* ball() const { return _ball; }
    physic::Box& box() const { return *_box; }
    View* playerName() const { return _playerName.get(); }
    View* icon() const { return _icon.get(); }
    void setIcon(std::unique_ptr<View> icon);
    unsigned collisionState() const { return _collisionState; }
    bool collidedWallFlag() const { return _collidedWall; }
    int32_t shootedTs() const { return _shootedTs; }
    int32_t passDestinationTs() const { return _passDestinationTs; }
    double speed() const;

    // Shared by the whole side; the side owns them.
    PlayerSet* teamates = nullptr;
    PlayerSet* opponents = nullptr;
    math::Vector2D force;
    double currentAngle = 0;
    double width;
    double height;
    // The statistics' handle of the player's team.
    int statsTeam = 0;
    // The pitch that draws him, once he is on it.
    Ground* ground = nullptr;

  protected:
    struct Parts {
        std::unique_ptr<FigureView> view;
        std::unique_ptr<View> shadow;
        std::unique_ptr<physic::Box> box;
        double width = 0;
        double height = 0;
    };
    static Parts prepare(std::unique_ptr<FigureView> view, std::unique_ptr<View> shadow,
                         std::unique_ptr<physic::Box> box);
    Player(Parts parts, Ball* ball, std::unique_ptr<ShootController> sc, std::unique_ptr<PlayerParams> params,
           double mass, double friction, const std::string& name, bool starPlayer);

    virtual void setFrameRate(double force, double maxForce);
    void placeName();

    Ball* _ball;
    int32_t _shootedTs = -1;
    bool _collidedWall = false;
    unsigned _collisionState = NO_COLLISION;

  private:
    FigureView* _figure;
    View* _shadowView;
    std::unique_ptr<ShootController> _sC;
    std::unique_ptr<PlayerParams> _params;
    physic::Box* _box;
    std::unique_ptr<View> _playerName;
    std::unique_ptr<View> _icon;
    math::Vector2D _wallNormal;
    math::Vector2D _passDestination;
    int32_t _passDestinationTs = -1;
};

}  // namespace gameplay
