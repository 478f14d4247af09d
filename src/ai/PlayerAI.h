#pragma once
#include <limits>
#include <memory>

#include "ai/Agent.h"
#include "ai/DelayedCalls.h"
#include "ai/ITileVisitor.h"
#include "ai/MotionStack.h"
#include "ai/playerstates/PlayerAIState.h"
#include "gameplay/ITeamAI.h"
#include "platform/display/Rectangle.h"

namespace gameplay {
class FieldPlayer;
}

namespace ai {

class Map;

// A field player's brain in free play: each frame it picks the state for the situation of the
// ball, lets it choose where to go and what to do, and then steers the player there, turning him
// smoothly and answering queued moves only after his reaction time. It keeps his three formation
// posts mapped onto the pitch for his side, looks for free space near his attacking post and swaps
// posts with a team-mate who carries the ball.
class PlayerAI : public Agent, public gameplay::IPlayerAI, public ITileVisitor {
  public:
    static constexpr double TARGET_INC = 3.141592653589793 / 10;  // radians: the turn step
    static constexpr double DEFEND_RAY_COEF = 0.36;               // of the own half's height
    static constexpr double POSX_MAX_MOVE = 200;                  // pitch units
    static constexpr int REACTION_TIME = 100;                     // ms
    static constexpr int MOTION_STACK_SIZE = 15;
    static constexpr double FREE_TILE_BAR_COEF = 0.036 * 2;  // of the own half's height
    static constexpr double FREE_TILE_JITTER = 100;          // pitch units
    static constexpr int TARGET_DEBUG_SHAPES = 10;  // targets and swaps drawn before the overlay clears

    // The rectangles and tables belong to the side and are kept by reference: the side refills
    // the rectangles in place when the ends change. `canShoot` is the first `actionOnBall`; no
    // set means the default set.
    PlayerAI(gameplay::FieldPlayer& player, const platform::Rectangle& oppositeGoal,
             const platform::Rectangle& shootArea, gameplay::Ground& ground, int reactionTime,
             const platform::Rectangle& teamArea, const platform::Rectangle& ownPenaltyArea,
             gameplay::PlayerToAI& teamatesToIA, bool canShoot, gameplay::MarkingTable& markedOpponents,
             const StrategySet* aiSet = nullptr);
    ~PlayerAI() override;

    // What the side drives.
    void init(double x, double y, const math::Vector2D& offensive, const math::Vector2D& defensive,
              int normal, int bottom) override;
    std::string_view update() override;
    void setDefence(gameplay::FieldPlayer* lastOpponentDefender,
                    const std::vector<gameplay::FieldPlayer*>* ordered,
                    const std::vector<gameplay::FieldPlayer*>* orderedOpponentsOwnBall) override;
    void press(int pressCount) override;
    void shoot() override;
    void setActionOnBall(bool value) override;
    bool actionOnBall() const override { return _actionOnBall; }
    bool isPressing() const override { return pressing; }
    void setPressing(bool value) override { pressing = value; }
    gameplay::Player& player() override { return Agent::player(); }
    double shootDistance() const override { return Agent::shootDistance(); }
    double passSteady(gameplay::FieldPlayer& tm) override { return Agent::passSteady(tm); }
    double getPassWeight(gameplay::FieldPlayer& tm, double passWeight, bool far = true) override {
        return Agent::getPassWeight(tm, passWeight, far);
    }
    const std::string& passType() const override { return Agent::passType(); }
    void clearPass() override { Agent::clearPass(); }
    void dispose() override;

    // Steering. Steer toward (x, y) from now on.
    void move(double x, double y);
    // Queue (x, y), due after the reaction time.
    void setDestinationWithInertia(double x, double y);
    // Takes at most one due queued move, then gives this frame's force; true when not steering.
    bool updateToDestination();
    // Steers toward a target the caller owns until it is reached (which clears it); false when
    // there is none or it was just reached.
    bool goToTarget(math::Vector2D& target);
    void clearTimeouts() { _motionStack.clear(); }

    // What the states build on. A length along the pitch toward the own goal for a positive coef.
    double computeDeltaY(double coef) const;
    // The post's x shifted with the ball: the formation's width spread by 1.2 around the ball, at
    // most `maxMove` off the post.
    double computeDeltaX(double posX, double maxMove) const;
    // y clamped between the current attacking and defending posts.
    double limitY(double y) const;
    // Runs to a free tile near the attacking post (its y pulled back to `limitY` when that lies
    // farther from the goal), or to the default point when there is none; true for a free tile.
    bool goToUnmarkedPosition(double defaultX, double defaultY,
                              double limitY = std::numeric_limits<double>::quiet_NaN());
    // True when there is no free-space target or the player reached it (which ends the steering).
    bool reachedUnmarkedTarget();
    void clearUnmarkedTarget() { _unmarkedTarget.set(NaN_, NaN_); }
    const math::Vector2D& unmarkedTarget() const { return _unmarkedTarget; }
    // The tile map's call for each tile of the free-space search window.
    void surrounding(gameplay::Player& wO, uint32_t members, int index) override;
    // Swaps posts with the ball carrier's brain, or undoes an earlier swap with him.
    void permute(PlayerAI* pAI);
    // Every team-mate's posts, this player's included, back to his own.
    void resetPositions();
    // The brain of a team-mate, or none (a keeper has none).
    PlayerAI* brainOf(const gameplay::Player* p) const;

    // A call on match time that goes with the brain: cancelled when it is disposed.
    int later(std::function<void()> fn, double delayMs) { return _calls.later(std::move(fn), delayMs); }
    size_t pendingCalls() const { return _calls.pending(); }
    Map* map() const { return _map; }
    gameplay::Ground& ground() const { return *_ground; }
    gameplay::Ball& ball() const { return *_ball; }
    const platform::Rectangle& teamArea() const { return *_teamArea; }
    const platform::Rectangle& ownPenaltyArea() const { return *_ownPenaltyArea; }
    const platform::Rectangle& shootArea() const { return *_shooArea; }
    const platform::Rectangle& oppositeGoal() const { return *_oppositeGoal; }

    gameplay::FieldPlayer& fieldPlayer() const { return *_fieldPlayer; }
    int reactionTime() const { return _reactionTime; }
    const StrategySet& tactics() const { return *_tactics; }
    PlayerAIState* state(int slot) const;
    gameplay::MarkingTable& markedOpponents() const { return *_markedOpponents; }
    const MotionStack& motionStack() const { return _motionStack; }
    const math::Vector2D& destination() const { return _destination; }
    double targetAngle() const { return _targetAngle; }
    double targetInc() const { return _targetInc; }
    const math::Vector2D& initialPosition() const { return _initialPosition; }
    const math::Vector2D& offensivePosition() const { return _offensivePosition; }
    const math::Vector2D& defensivePosition() const { return _defensivePosition; }
    const math::Vector2D& positionCoef() const { return _positionCoef; }
    const math::Vector2D& permutedOffensivePosition() const { return _permutedOP; }
    const math::Vector2D& permutedDefensivePosition() const { return _permutedDP; }
    int normal() const { return _normal; }
    int bottom() const { return _bottom; }

    gameplay::PlayerToAI* teamatesToIA;
    // The ball carrier this player swapped posts with, or none.
    gameplay::Player* permutedTarget = nullptr;
    // What the side works out each frame: the opposing field player nearest, along the pitch, to
    // the opposite goal, and the side's field players ordered by distance to the ball (a
    // knocked-down one counting farther; with the tile map's pressing risk added).
    gameplay::FieldPlayer* lastOpponentDefender = nullptr;
    const std::vector<gameplay::FieldPlayer*>* orderedDefenders = nullptr;
    const std::vector<gameplay::FieldPlayer*>* orderedDefendersOpponentsOwnBall = nullptr;
    bool pressing = false;

  protected:
    PlayerAIStateArgs stateArgs();

    gameplay::FieldPlayer* _fieldPlayer;
    const platform::Rectangle* _oppositeGoal;
    const platform::Rectangle* _shooArea;
    const platform::Rectangle* _teamArea;
    const platform::Rectangle* _ownPenaltyArea;
    gameplay::MarkingTable* _markedOpponents;
    int _reactionTime;
    bool _actionOnBall;
    int _normal = 1;
    int _bottom = 0;
    const StrategySet* _tactics;

    math::Vector2D _initialPosition;
    math::Vector2D _initialOffensiveP, _offensivePosition, _permutedOP;
    math::Vector2D _initialDefensiveP, _defensivePosition, _permutedDP;
    math::Vector2D _initPositionCoef, _positionCoef, _permutedPCoef;

    std::unique_ptr<PlayerAIState> _keeperState;
    std::unique_ptr<PlayerAIState> _defensiveState;
    std::unique_ptr<PlayerAIState> _offensiveStateHasBall;
    std::unique_ptr<PlayerAIState> _offensiveState;

  private:
    void drawSwap(bool undone) const;
    static constexpr double NaN_ = std::numeric_limits<double>::quiet_NaN();
    // The current and hand-over posts back to the own ones.
    void restorePosts();

    Map* _map;
    DelayedCalls _calls;
    math::Vector2D _unmarkedTarget;
    bool _isSurrounded = false;
    double _wheight = 0;
    math::Vector2D _destination;
    double _targetAngle = std::numeric_limits<double>::quiet_NaN();
    double _startAngle = 0;
    double _targetAccum = 0;
    double _targetInc = 0;
    MotionStack _motionStack;
};

}  // namespace ai
