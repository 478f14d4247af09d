#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/Player.h"
#include "platform/display/Rectangle.h"

namespace model {
class KeeperData;
}

namespace gameplay {

// The goalkeeper: stands in an idle box or dives in a larger one, catches slow balls, parries fast
// ones, wins slow balls outside his area by knocking their holder down, holds the ball, throws or
// punts it after a delay, and in a network match follows the peer's keeper while the peer has the
// ball's authority.
class Keeper : public Player {
  public:
    static constexpr int BOUNCE_TIMEOUT = 1000;  // ms after a parry: no parry, no dive
    static constexpr int DIVE_TIEMOUT = 600;     // ms: length of a dive
    static constexpr int DIVE_LEFT = 0;
    static constexpr int DIVE_RIGHT = 1;
    static constexpr int DIVE_MIDDLE = 2;
    static constexpr int RELEASE_FRAME = 15;         // the throw's release pose
    static constexpr int DROP_DELAY = 500;           // ms from a release to a playable ball
    static constexpr int THROW_DELAY = 550;          // ms from the user's throw to its release
    static constexpr int CLEARANCE_DELAY = 500;      // ms, the default delay of a clearance
    static constexpr int HIT_CLEARANCE_DELAY = 200;  // ms, after winning a ball outside the area
    static constexpr double RELEASE_FORCE = 250000;
    static constexpr double RELEASE_LIFT = 150000;
    static constexpr double PUNT_FORCE = 200000;
    static constexpr double PUNT_LIFT = 150000;
    static constexpr double MAX_PARRY_FORCE = 250000 / 2.0;
    static constexpr double SOFT_PARRY_CHANCE = 0.2;
    static constexpr size_t RECORD_SIZE = 30;  // bytes of the network record

    Keeper(std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow, Ball* ball,
           const model::KeeperData& keeperData, double shootScale);
    ~Keeper() override;

    Keeper* asKeeper() override { return this; }

    void initKeeper(double x, double y, double angle);
    void resetRotation();
    double initialAngle() const { return _initialAngle; }
    bool hasJustBounced() const;
    bool checkHasJustShooted() override;
    // Clears the ball: a cross to `toPass`, or a punt up the pitch; `shootTimeout` ms later it goes.
    void clearBall(FieldPlayer* toPass, int shootTimeout = CLEARANCE_DELAY);
    void collided(physic::ICollisionCallback& other) override;
    void shoot() override;
    void dive(int direction);
    bool isDiving();
    void idle();
    double getRunForce() const;
    void run();
    const model::KeeperData& keeperData() const { return *_keeperData; }
    const model::BasePlayerData* data() const override;
    bool able(std::string_view action) override;
    bool setState(std::string_view action) override;
    std::string_view state() const override { return clip().currentLabel(); }
    double zHeight() const override;
    void setDestination(double x, double y, double forceX, double forceY,
                        double friction = std::numeric_limits<double>::quiet_NaN()) override;
    void advanceTime(double time) override;
    void recordPhysic(physic::ByteBuffer& bytes) override;
    void updatePhysic(physic::ByteBuffer& bytes, uint32_t deltaTs) override;
    void resetPhysic() override;
    void dispose() override;

    bool remoteFlag() const { return _remoteControlled; }
    const math::Vector2D& remoteForce() const { return _remoteForce; }
    physic::Box& idleBox() { return *_idleBox; }
    physic::Box& diveBox() { return *_diveBox; }
    // The timers still waiting on the match-time scheduler.
    size_t pendingTimers() const { return _timers.size(); }

    // Set by the keeper AI: slow balls met outside it are hit away instead of caught.
    std::optional<platform::Rectangle> catchableArea;

  protected:
    void setFrameRate(double force, double maxForce) override;
    virtual void bounceBall();
    virtual void hit(FieldPlayer* fp);
    // The parry, with its sound.
    void parry(const char* sound);
    // The seeded draw of a clearance hit: true when the keeper wins the ball.
    bool winsHit();

  private:
    struct Parts {
        std::unique_ptr<model::KeeperData> data;
        std::unique_ptr<PlayerParams> params;
        std::unique_ptr<physic::Box> idle, dive;
        std::string name;
        bool star = false;
    };
    static Parts prepare(const FigureView& view, const model::KeeperData& data);
    Keeper(std::unique_ptr<FigureView>&& viewMc, std::unique_ptr<View>&& shadow, Ball* ball,
           double shootScale, Parts parts);

    void endShoot();
    void droppedBall();
    void later(void (Keeper::*step)(), int delayMs);
    bool topKeeper() const;

    physic::Box* _idleBox;
    std::unique_ptr<physic::Box> _diveBox;
    std::unique_ptr<model::KeeperData> _keeperData;
    double _upV = 0;
    double _initialAngle = 0;
    int32_t _bounceTs = 0;
    bool _bounced = false;
    int32_t _diveTs = -1;
    bool _remoteControlled = false;
    bool _remoteWasPossessing = false;
    math::Vector2D _remoteForce;
    struct Timer {
        int token;
        int id;
        uint64_t clock;  // the scheduler clock's serial: ids are only meaningful on their clock
    };
    void cancelTimers();
    std::vector<Timer> _timers;
    int _nextToken = 0;
};

}  // namespace gameplay
