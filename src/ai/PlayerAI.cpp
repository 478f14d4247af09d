/*
 * Turns the state chosen for the current situation into steering for one field player. Each update
 * runs the first state whose check passes and resets the others; that state sets a destination
 * through move, or queues one, and updateToDestination then converts it into a force. A NaN target
 * angle means the player is not being steered, and a NaN unmarked target means no free tile is
 * chosen. The posts exist in three copies: the player's own, the ones in use and the ones he hands
 * over in a swap. init must run before the two possession-dependent attacking states exist.
 */
#include "ai/PlayerAI.h"

#include <cmath>

#include "ai/DebugDraw.h"
#include "ai/Map.h"
#include "controller/cheats/CheatController.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "model/GameSession.h"

namespace ai {

namespace {
// Stands for "no target". NaN compares unequal even to itself, so it has to be tested with
// std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double PI = 3.141592653589793;
}  // namespace

PlayerAI::PlayerAI(gameplay::FieldPlayer& player, const platform::Rectangle& oppositeGoal,
                   const platform::Rectangle& shootArea, gameplay::Ground& ground, int reactionTime,
                   const platform::Rectangle& teamArea, const platform::Rectangle& ownPenaltyArea,
                   gameplay::PlayerToAI& teamatesToIA, bool canShoot, gameplay::MarkingTable& markedOpponents,
                   const StrategySet* aiSet)
    : Agent(player, ground),
      teamatesToIA(&teamatesToIA),
      _fieldPlayer(&player),
      _oppositeGoal(&oppositeGoal),
      _shooArea(&shootArea),
      _teamArea(&teamArea),
      _ownPenaltyArea(&ownPenaltyArea),
      _markedOpponents(&markedOpponents),
      _reactionTime(reactionTime),
      _actionOnBall(canShoot),
      _map(dynamic_cast<Map*>(ground.map())),
      _unmarkedTarget(NaN, NaN),
      _destination(NaN, NaN),
      _motionStack(MOTION_STACK_SIZE) {
    // Runs before any set is indexed below.
    PlayerAIState::build();
    _tactics = aiSet ? aiSet : &PlayerAIState::defaultSet();
    PlayerAIStateArgs args = stateArgs();
    // These two states are made once per brain, while init makes the other two again each time it
    // is called.
    _keeperState = (*_tactics)[PlayerAIState::KEEPER_POSSESSION](args);
    _defensiveState = (*_tactics)[PlayerAIState::DEFENSIVE](args);
}

PlayerAI::~PlayerAI() = default;

PlayerAIStateArgs PlayerAI::stateArgs() {
    // Values are matched by position, and neighbours such as the three posts share a type, so
    // swapping two of them would still compile.
    return PlayerAIStateArgs{*this,
                             *_ball,
                             *_ground,
                             _initialPosition,
                             _defensivePosition,
                             _offensivePosition,
                             _positionCoef,
                             _oppositeGoalCenter,
                             *_ownPenaltyArea,
                             *_teamArea,
                             *_shooArea,
                             *_oppositeGoal,
                             _reactionTime,
                             _actionOnBall};
}

void PlayerAI::init(double x, double y, const math::Vector2D& offensive, const math::Vector2D& defensive,
                    int normal, int bottom) {
    // Moves queued before this point aim at places from the earlier setup, so they are dropped.
    clearTimeouts();
    pressing = false;
    _oppositeGoalCenter.set(_oppositeGoal->x + _oppositeGoal->width / 2,
                            _oppositeGoal->y + _oppositeGoal->height / 2);
    _targetAngle = NaN;
    _destination.set(NaN, NaN);
    _normal = normal;
    _bottom = bottom;

    const platform::Rectangle& ta = *_teamArea;
    const double W = ta.width, h = ta.height;
    // With normal 1 and bottom 0, a fraction of 0.25 lands a quarter of the way across; with
    // normal -1 and bottom -1 it becomes 1 - 0.25, three quarters across. deep mirrors the length
    // in the same way, so one formation serves both ends.
    auto across = [&](double fraction) { return ta.x + W * (-bottom + normal * fraction); };
    auto deep = [&](double fraction) { return ta.y - h * bottom + normal * h * fraction; };
    _initPositionCoef.set(-bottom + normal * x, y);
    _positionCoef = _permutedPCoef = _initPositionCoef;
    _initialPosition.set(across(x), deep(y));
    // Taking off a whole area height moves the attacking post out of the team area into the half
    // in front of it: with normal 1, a fraction of 0.5 ends half a height before the area's y.
    _initialOffensiveP.set(across(offensive.x), deep(offensive.y) - normal * h);
    _offensivePosition = _permutedOP = _initialOffensiveP;
    _initialDefensiveP.set(across(defensive.x), deep(defensive.y));
    _defensivePosition = _permutedDP = _initialDefensiveP;

    // Made after the posts and the goal centre are set, because stateArgs passes those on.
    PlayerAIStateArgs args = stateArgs();
    _offensiveStateHasBall = (*_tactics)[PlayerAIState::OFFENSIVE_POSSESSION](args);
    _offensiveState = (*_tactics)[PlayerAIState::OFFENSIVE](args);
}

PlayerAIState* PlayerAI::state(int slot) const {
    switch (slot) {
        case PlayerAIState::KEEPER_POSSESSION:
            return _keeperState.get();
        case PlayerAIState::DEFENSIVE:
            return _defensiveState.get();
        case PlayerAIState::OFFENSIVE_POSSESSION:
            return _offensiveStateHasBall.get();
        case PlayerAIState::OFFENSIVE:
            return _offensiveState.get();
    }
    return nullptr;
}

std::string_view PlayerAI::update() {
    // Both values go back to their defaults before a state runs, so whatever a state sets lasts
    // for this frame.
    _fieldPlayer->movedByUser = false;
    _fieldPlayer->ballImpulse = 1;
    PlayerAIState* keeper = _keeperState.get();
    PlayerAIState* defence = _defensiveState.get();
    PlayerAIState* support = _offensiveState.get();
    PlayerAIState* carrier = _offensiveStateHasBall.get();
    auto reset = [](PlayerAIState* s) {
        if (s) s->reset();
    };
    // This state outranks the rest, and its branch returns before updateToDestination: no queued
    // move is taken and no force is set here in such a frame.
    if (keeper && keeper->checkState()) {
        keeper->run();
        reset(carrier);
        reset(support);
        reset(defence);
        return {};
    }
    // Order decides when several checks would pass: defence, then support, then carrier. If none
    // passes, the player just keeps steering to his last destination.
    if (defence && defence->checkState()) {
        defence->run();
        reset(carrier);
        reset(support);
    } else if (support && support->checkState()) {
        support->run();
        reset(defence);
        reset(carrier);
    } else if (carrier && carrier->checkState()) {
        carrier->run();
        reset(support);
        reset(defence);
    }
    updateToDestination();
    return {};
}

void PlayerAI::setDefence(gameplay::FieldPlayer* lastOpponent,
                          const std::vector<gameplay::FieldPlayer*>* ordered,
                          const std::vector<gameplay::FieldPlayer*>* orderedOpponentsOwnBall) {
    // The lists are kept by pointer, so the caller must keep both vectors alive until they are
    // replaced or the brain is disposed.
    lastOpponentDefender = lastOpponent;
    orderedDefenders = ordered;
    orderedDefendersOpponentsOwnBall = orderedOpponentsOwnBall;
}

void PlayerAI::press(int pressCount) {
    if (_defensiveState) _defensiveState->setPress(pressCount);
}

void PlayerAI::shoot() {
    if (_offensiveStateHasBall) _offensiveStateHasBall->shoot();
}

void PlayerAI::setActionOnBall(bool value) {
    // Stored as well as forwarded, so that states made by a later init start with the same value.
    _actionOnBall = value;
    if (_defensiveState) _defensiveState->setActionOnBall(value);
    if (_offensiveStateHasBall) _offensiveStateHasBall->setActionOnBall(value);
}

void PlayerAI::move(double x, double y) {
    const math::Vector2D& p = _fieldPlayer->position();
    // The y difference is reversed because pitch y grows downward while angles grow upward: a
    // target straight above gives a positive quarter turn. updateToDestination negates the sine to
    // convert back.
    _targetAngle = std::atan2(p.y - y, x - p.x);
    _targetAccum = 0;
    _startAngle = _fieldPlayer->currentAngle;
    double d = std::fabs(math::Vector2D::shortestAngle(_startAngle, _targetAngle));
    // Without the ball a player turns round at once; with it he swings at most a tenth of a
    // half turn a frame.
    if (d >= PI / 2 && _ball->ballController() != _fieldPlayer)
        _targetInc = 1;
    else
        _targetInc = d > 0 ? std::fmin(1, TARGET_INC / d) : 1;
    _destination.set(x, y);
    _fieldPlayer->resetReachedDestination();
}

void PlayerAI::setDestinationWithInertia(double x, double y) {
    // At 5000 ms with a reaction time of 100 the move is due at 5100 and is taken in the first
    // frame later than that. Until then the current steering goes on.
    _motionStack.appendMove(x, y, model::GameSession::millisecond() + _reactionTime);
}

bool PlayerAI::updateToDestination() {
    double now = model::GameSession::millisecond();
    // Done first, so a move falling due already shapes this frame's force.
    if (Move* m = _motionStack.getCurrent(now)) move(m->x, m->y);
    if (std::isnan(_targetAngle)) return true;
    if (_fieldPlayer->reachedPosition(_destination)) {
        // The comparison is exact, so the swap is forgotten only on arrival at a destination that
        // took its x unchanged from one of the current posts.
        if (permutedTarget &&
            (_destination.x == _offensivePosition.x || _destination.x == _defensivePosition.x))
            permutedTarget = nullptr;
        _targetAngle = NaN;
        return true;
    }
    // fmin caps the share at exactly 1, which makes the equality test below reliable, and the last
    // step then uses the target angle itself, free of rounding.
    _targetAccum = std::fmin(1, _targetAccum + _targetInc);
    double heading =
        _targetAccum == 1
            ? _targetAngle
            : _startAngle + math::Vector2D::shortestAngle(_startAngle, _targetAngle) * _targetAccum;
    _fieldPlayer->setForce(std::cos(heading), -std::sin(heading));
    return false;
}

bool PlayerAI::goToTarget(math::Vector2D& target) {
    if (std::isnan(target.x)) return false;
    if (_fieldPlayer->reachedPosition(target)) {
        // Stops the steering and clears the caller's own vector, so the next call reports no
        // target. Otherwise move only sets the heading, and the force comes from
        // updateToDestination.
        _targetAngle = NaN;
        target.set(NaN, NaN);
        return false;
    }
    move(target.x, target.y);
    return true;
}

double PlayerAI::computeDeltaY(double coef) const {
    // With a height of 500 and a coef of 0.2 this is 100 for normal 1 and -100 for normal -1.
    return _normal * _teamArea->height * coef;
}

double PlayerAI::computeDeltaX(double posX, double maxMove) const {
    const double W = _teamArea->width;
    // With a width of 1000, a post at 250 gives k = -0.3. A ball at 500 then yields 200; a ball at
    // 900 yields 600, which a maxMove of 200 cuts to 450.
    double k = (posX / W - 0.5) * 1.2;
    double x = _ball->position().x + k * W;
    return std::fmax(posX - maxMove, std::fmin(posX + maxMove, x));
}

double PlayerAI::limitY(double y) const {
    // Which post has the smaller y depends on the end the side plays from, so the bounds are
    // sorted first.
    double lo = std::fmin(_offensivePosition.y, _defensivePosition.y);
    double hi = std::fmax(_offensivePosition.y, _defensivePosition.y);
    return std::fmax(lo, std::fmin(hi, y));
}

bool PlayerAI::reachedUnmarkedTarget() {
    if (std::isnan(_unmarkedTarget.x)) return true;
    if (!_fieldPlayer->reachedPosition(_unmarkedTarget)) return false;
    _targetAngle = NaN;
    return true;
}

bool PlayerAI::goToUnmarkedPosition(double defaultX, double defaultY, double limit) {
    // A chosen tile is kept from call to call until the player reaches it, and only then is the
    // window searched again.
    if (reachedUnmarkedTarget()) {
        clearUnmarkedTarget();
        // The bar a tile's distance to the attacking post must beat. At 400 from the goal centre
        // with an area height of 500 it starts at 400 + 36 = 436, and each accepted tile lowers
        // it.
        _wheight =
            _fieldPlayer->position().distance(_oppositeGoalCenter) + _teamArea->height * FREE_TILE_BAR_COEF;
        _isSurrounded = false;
        // Five columns by three rows centred on the player's tile. The map calls surrounding below
        // for each tile on the grid, so the bar and the flag must be reset before this.
        if (_map) _map->surrounding(*_fieldPlayer, this, Map::Visit::SURROUNDING, -2, -1, 5, 3);
    }
    if (!std::isnan(_unmarkedTarget.x)) {
        const double gy = _oppositeGoalCenter.y;
        // With the goal at y 0 and a limit of 300, a target at 250 is pulled back to 300. The
        // change is stored, so arrival is judged against the new y.
        if (!std::isnan(limit) && std::fabs(limit - gy) > std::fabs(_unmarkedTarget.y - gy))
            _unmarkedTarget.y = limit;
        if (DebugDraw::on(controller::CheatController::DEBUG_PLAYER_AI_UNMARKED)) {
            const math::Vector2D& at = _fieldPlayer->position();
            DebugDraw::line(at.x, at.y, _unmarkedTarget.x, _unmarkedTarget.y, 0x0000FF, 0.5);
            DebugDraw::square(_unmarkedTarget.x, _unmarkedTarget.y, Map::TILE_SIZE, 0x0000FF, 0.5);
            DebugDraw::counted(TARGET_DEBUG_SHAPES);
        }
        move(_unmarkedTarget.x, _unmarkedTarget.y);
        return true;
    }
    move(defaultX, defaultY);
    return false;
}

void PlayerAI::surrounding(gameplay::Player&, uint32_t members, int index) {
    const double tx = _map->getPositionX(index), ty = _map->getPositionY(index);
    // Drawn for every visited tile, occupied or not, so moving this below the test would change
    // how many draws a search takes.
    double u = gameplay::MatchRandom::seeded(gameplay::Draw::FREE_TILE);
    double d = math::Vector2D::distanceBetween(
        tx, ty, _offensivePosition.x - FREE_TILE_JITTER / 2 + FREE_TILE_JITTER * u, _offensivePosition.y);
    // Only free tiles beyond the first one an opponent stands on may become the target.
    if (members != 0) {
        // Set for the rest of the scan, which runs row by row. Without an opponent in the window
        // it stays false, no tile is chosen and the player goes to the default point.
        _isSurrounded = true;
    } else if (_isSurrounded && d < _wheight) {
        _wheight = d;
        double u2 = gameplay::MatchRandom::seeded(gameplay::Draw::FREE_TILE);
        // The same jitter applies to the tile's centre, so a draw of 0.9 puts the target 40 units
        // to the side, within the neighbouring tile.
        _unmarkedTarget.set(tx - FREE_TILE_JITTER / 2 + FREE_TILE_JITTER * u2, ty);
    }
}

PlayerAI* PlayerAI::brainOf(const gameplay::Player* p) const {
    if (!p || !teamatesToIA) return nullptr;
    return dynamic_cast<PlayerAI*>(teamatesToIA->get(p));
}

void PlayerAI::restorePosts() {
    _offensivePosition = _permutedOP = _initialOffensiveP;
    _defensivePosition = _permutedDP = _initialDefensiveP;
    _positionCoef = _permutedPCoef = _initPositionCoef;
}

void PlayerAI::permute(PlayerAI* other) {
    if (!other) return;
    auto same = [](const math::Vector2D& a, const math::Vector2D& b) { return a.x == b.x && a.y == b.y; };
    // After a swap the other brain's hand-over posts are this player's own, which is how an
    // earlier swap is recognised. Posts are copied unchanged, so exact equality works, and a match
    // on either post is enough.
    if (same(other->_permutedOP, _initialOffensiveP) || same(other->_permutedDP, _initialDefensiveP)) {
        _offensivePosition = _initialOffensiveP;
        _defensivePosition = _initialDefensiveP;
        _positionCoef = _initPositionCoef;
        other->restorePosts();
        permutedTarget = nullptr;
        drawSwap(true);
        return;
    }
    // Takes what the other hands over, which may itself have come from an earlier swap, and gives
    // this player's own posts in return. His own hand-over copies are left as they are.
    _offensivePosition = other->_permutedOP;
    _defensivePosition = other->_permutedDP;
    _positionCoef = other->_permutedPCoef;
    other->_offensivePosition = other->_permutedOP = _initialOffensiveP;
    other->_defensivePosition = other->_permutedDP = _initialDefensiveP;
    other->_positionCoef = other->_permutedPCoef = _initPositionCoef;
    // Read from the ball rather than from the other brain, so it is null when nobody controls the
    // ball.
    permutedTarget = _ball->ballController();
    drawSwap(false);
}

// Green where a swap of posts is undone, red where posts are swapped.
void PlayerAI::drawSwap(bool undone) const {
    if (!DebugDraw::on(controller::CheatController::DEBUG_PLAYER_AI_PERMUTE)) return;
    const math::Vector2D& at = _fieldPlayer->position();
    DebugDraw::circle(at.x, at.y, 10, undone ? 0x00FF00 : 0xFF0000);
    DebugDraw::counted(TARGET_DEBUG_SHAPES);
}

void PlayerAI::resetPositions() {
    // Only this brain's free tile is dropped; the loop below restores posts and swap marks across
    // the side.
    clearUnmarkedTarget();
    if (!teamatesToIA) return;
    // The table holds exactly the side's field players.
    for (const auto& entry : *teamatesToIA) {
        PlayerAI* brain = dynamic_cast<PlayerAI*>(entry.second);
        if (!brain) continue;
        brain->permutedTarget = nullptr;
        brain->restorePosts();
    }
}

void PlayerAI::dispose() {
    // Cancelled first, so no delayed call is left pending while the states and pointers it might
    // use are released.
    _calls.cancelAll();
    // The queue now has zero capacity, so a move queued later is ignored.
    _motionStack.dispose();
    _keeperState.reset();
    _defensiveState.reset();
    _offensiveStateHasBall.reset();
    _offensiveState.reset();
    teamatesToIA = nullptr;
    _markedOpponents = nullptr;
    permutedTarget = nullptr;
    lastOpponentDefender = nullptr;
    orderedDefenders = orderedDefendersOpponentsOwnBall = nullptr;
    // update and the steering methods dereference this pointer, so they must not be called after
    // this point.
    _fieldPlayer = nullptr;
    _map = nullptr;
    Agent::dispose();
}

}  // namespace ai
