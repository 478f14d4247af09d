#pragma once
#include <array>
#include <memory>

#include "math/Vector2D.h"

namespace gameplay {
class Ball;
class Ground;
}  // namespace gameplay
namespace platform {
struct Rectangle;
}

namespace ai {

class PlayerAI;
class PlayerAIState;

// What a brain hands the state of each slot: its own objects, by reference, so a swap of posts
// or a change of ends reaches every state at once. Each slot's state reads its share.
struct PlayerAIStateArgs {
    PlayerAI& brain;
    gameplay::Ball& ball;
    gameplay::Ground& ground;
    math::Vector2D& initialPosition;
    math::Vector2D& defensivePosition;
    math::Vector2D& offensivePosition;
    math::Vector2D& positionCoef;
    const math::Vector2D& oppositeGoalCenter;
    const platform::Rectangle& ownPenaltyArea;
    const platform::Rectangle& teamArea;
    const platform::Rectangle& shootArea;
    const platform::Rectangle& oppositeGoal;
    int reactionTime;  // ms
    bool actionOnBall;
};

// Makes the state of one slot for a brain.
using PlayerAIStateFactory = std::unique_ptr<PlayerAIState> (*)(const PlayerAIStateArgs& args);
// The state class of each slot, indexed by slot.
using StrategySet = std::array<PlayerAIStateFactory, 4>;

// One situation of the ball in a field player's brain: a keeper holds it, an opponent holds it or
// nobody does, a team-mate holds it, the player himself holds it. The brain asks the slots in a
// fixed order and runs the first that applies.
class PlayerAIState {
  public:
    static constexpr int KEEPER_POSSESSION = 0;
    static constexpr int DEFENSIVE = 1;
    static constexpr int OFFENSIVE_POSSESSION = 2;
    static constexpr int OFFENSIVE = 3;

    // The three sets: ordinary, robot and zombie players (they differ in the defensive state).
    static const StrategySet& defaultSet();
    static const StrategySet& robotSet();
    static const StrategySet& zombieSet();
    // Fills the sets once; later calls change nothing.
    static void build();

    template <class S>
    static std::unique_ptr<PlayerAIState> make(const PlayerAIStateArgs& args) {
        return std::make_unique<S>(args);
    }

    explicit PlayerAIState(const PlayerAIStateArgs& args);
    virtual ~PlayerAIState() = default;
    PlayerAIState(const PlayerAIState&) = delete;
    PlayerAIState& operator=(const PlayerAIState&) = delete;

    // True when the state applies now; asked only when every slot before it in the brain's order
    // answered false.
    virtual bool checkState();
    // One frame of the state; it steers through the brain.
    virtual void run();
    // Forgets the current episode; called whenever another state runs.
    virtual void reset();
    // The defensive slot: how many defenders must press this frame.
    virtual void setPress(int count);
    // The defensive and ball-carrier slots: whether they may act on the ball.
    virtual void setActionOnBall(bool value);
    // The ball-carrier slot: the aimed shot.
    virtual void shoot();

  protected:
    PlayerAI* _playerAI;
    gameplay::Ball* _ball;
};

}  // namespace ai
