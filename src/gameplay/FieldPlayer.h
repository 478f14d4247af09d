#pragma once
#include <memory>
#include <string>

#include "gameplay/Player.h"
#include "physic/DisplayStatus.h"

namespace model {
class PlayerData;
}

namespace gameplay {

// An outfield footballer: runs under a run force, controls the ball by kicking it ahead of his feet,
// pushes it past a man, meets others in strength duels, slides into tackles, knocks players down
// and is knocked down, shoots and passes, and in a network match follows the peer's reports.
class FieldPlayer : public Player {
  public:
    static constexpr double RUN_FORCE = 1400;  // reference force of the running clip's rate
    static constexpr double RUN_FRICTION = 0.5;
    static constexpr int TACKLE_TIMEOUT = 1000;       // ms: length of a slide tackle
    static constexpr int FALLEN_TIMEOUT = 2250;       // ms: length of a knock-down
    static constexpr int LIGHT_KNOCK_TIMEOUT = 1000;  // ms: a light knock's shield
    static constexpr int CROUCH_FROM = 2025;          // ms into a knock-down: the last tenth
    static constexpr double PUSH_BALL_FORCE = 70000;
    static constexpr int PUSH_BALL_TIMEOUT = 200;                    // ms: the just-pushed window
    static constexpr double CONTROL_SPEED = 3 * MIN_SHOOT_VELOCITY;  // below it a ball is taken
    static constexpr double TACKLE_SPEED = 2 * MIN_SHOOT_VELOCITY;   // from it a tackle is refused
    static constexpr double TACKLE_FRICTION = 0.1;
    static constexpr double REBOUND_COEF = 0.45;
    static constexpr size_t RECORD_SIZE = 21;  // bytes of the network record
    static constexpr const char* IDLE = "idle";
    static constexpr const char* RUNNING = "running";
    static constexpr const char* TACKLING = "tackle";
    static constexpr const char* SHOOTING = "shoot";
    static constexpr const char* GLORY = "glory";
    static constexpr const char* LOSE = "lose";
    static constexpr const char* DOWN = "down";
    static constexpr const char* CROUCH = "crouch";

    // The figure's body size gives the colliders; the record is copied. Zombie and robot variants
    // pass their kind.
    FieldPlayer(int id, std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow, Ball* ball,
                std::unique_ptr<ShootController> sc, const model::PlayerData& pData,
                bool zombieOrRobot = false);
    ~FieldPlayer() override;

    FieldPlayer* asFieldPlayer() override { return this; }

    void init(double x, double y) override;
    std::string_view state() const override { return clip().currentLabel(); }
    void advanceTime(double time) override;
    // A direction, usually of unit length: the player applies his own run force.
    void setForce(double x, double y, double friction = std::numeric_limits<double>::quiet_NaN()) override;
    void setForceWithPower(double x, double y, double iforce);
    virtual void setTackled(FieldPlayer* cause);
    void pushBall(double a);
    bool checkJustPushed();
    bool tackles(FieldPlayer& other, physic::Box& box);
    // The same test with this player standing at `from`: where a contact found him.
    virtual bool tacklesFrom(const math::Vector2D& from, FieldPlayer& other, physic::Box& box);
    void collided(physic::ICollisionCallback& other) override;
    void noCollision() override;
    virtual void tackle(double x, double y);
    double curveForce() const;
    void shoot() override;
    virtual double tackleRange() const { return 2.5 * width; }
    virtual bool checkTackling();
    bool checkTackled();
    void clearTackle() { _tackledTs = -1; }
    const model::PlayerData& pData() const { return *_pData; }
    void setPushBallOnControl(bool v) { _pushBallOnControl = v; }
    bool setState(std::string_view action) override;
    double zHeight() const override { return params().z; }
    // Of this player and his team-mates, the field player who shot or passed last.
    FieldPlayer* ballController();
    void recordPhysic(physic::ByteBuffer& bytes) override;
    void updatePhysic(physic::ByteBuffer& bytes, uint32_t deltaTs) override;
    void resetPhysic() override;
    bool isRemoteControlled() const;
    physic::ICollidable* standardCObject() const override { return _defaultBox; }
    const model::BasePlayerData* data() const override;
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    // Kinds of Part variants: the robot's shots and knocks, the zombie's bite.
    virtual bool isRobot() const { return false; }
    virtual bool isZombie() const { return false; }
    virtual void beat(FieldPlayer&) {}

    int id() const { return _id; }
    int32_t tackledTs() const { return _tackledTs; }
    int32_t tackleTs() const { return _tackleTs; }
    int injuryTime() const { return injury_time; }
    bool collidedPlayer() const { return _collidedPlayer; }
    bool hasJustBounced() const { return _hasJustBounced; }
    physic::Box& controlBox() { return *_controlBox; }
    physic::Box& tackleBox() { return *_tackleBox; }
    physic::Box& defaultBox() { return *_defaultBox; }
    const math::Vector2D& remoteForce() const { return _remoteForce; }

    bool movedByUser = false;
    double ballImpulse = 1;
    bool remoteControlled = true;
    double runSpark = 0;
    math::Vector2D target;

  protected:
    void setFrameRate(double force, double maxForce) override;
    void internalSetForce(double x, double y, double friction = std::numeric_limits<double>::quiet_NaN());
    double paramTackleResistance() const;
    double bendTackle() const;
    void controlBall();
    void runStep(double fx, double fy);

    bool _tackledBall = false;
    int32_t _tackledTs = -1;
    std::unique_ptr<physic::Box> _tackleBox;
    int32_t _tackleTs = -1;

  private:
    // The contact whose other side is still to be handled this frame: with whom, when (match ms), and
    // where this player stood before his own side of it.
    const FieldPlayer* _contactWith = nullptr;
    math::Vector2D _contactFrom;
    int32_t _contactAt = -1;

    struct Parts {
        std::unique_ptr<model::PlayerData> data;
        std::unique_ptr<PlayerParams> params;
        std::unique_ptr<physic::Box> standard, control, tackle;
        std::string name;
        bool star = false;
    };
    static Parts prepare(const FigureView& view, const model::PlayerData& pData, bool zombieOrRobot);
    FieldPlayer(int id, std::unique_ptr<FigureView>&& viewMc, std::unique_ptr<View>&& shadow, Ball* ball,
                std::unique_ptr<ShootController>&& sc, Parts parts);

    void collidedWithPlayer(FieldPlayer& other);
    void collidedWithBall(Ball& ball);
    void applyGiantScale(double body);
    bool stillOrBusy() const;

    int _id;
    std::unique_ptr<model::PlayerData> _pData;
    bool _collidedPlayer = false;
    math::Vector2D _bounceNormal;
    bool _hasJustBounced = false;
    bool _pushBallOnControl = true;
    math::Vector2D _footPos;
    int32_t _touchTs = 0;
    std::unique_ptr<physic::Box> _controlBox;
    physic::Box* _defaultBox;
    int32_t _pushedTs = -1;
    int injury_time = FALLEN_TIMEOUT;
    std::string _behavior = RUNNING;
    math::Vector2D _remoteForce;
    physic::DisplayStatus _remoteO;
};

}  // namespace gameplay
