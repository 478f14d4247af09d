#include "ai/PlayerAI.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "model/GameSession.h"

namespace ai {

namespace {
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
      _destination(NaN, NaN),
      _motionStack(MOTION_STACK_SIZE) {
    PlayerAIState::build();
    _tactics = aiSet ? aiSet : &PlayerAIState::defaultSet();
    PlayerAIStateArgs args = stateArgs();
    _keeperState = (*_tactics)[PlayerAIState::KEEPER_POSSESSION](args);
    _defensiveState = (*_tactics)[PlayerAIState::DEFENSIVE](args);
}

PlayerAI::~PlayerAI() = default;

PlayerAIStateArgs PlayerAI::stateArgs() {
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
    auto across = [&](double fraction) { return ta.x + W * (-bottom + normal * fraction); };
    auto deep = [&](double fraction) { return ta.y - h * bottom + normal * h * fraction; };
    _initPositionCoef.set(-bottom + normal * x, y);
    _positionCoef = _permutedPCoef = _initPositionCoef;
    _initialPosition.set(across(x), deep(y));
    _initialOffensiveP.set(across(offensive.x), deep(offensive.y) - normal * h);
    _offensivePosition = _permutedOP = _initialOffensiveP;
    _initialDefensiveP.set(across(defensive.x), deep(defensive.y));
    _defensivePosition = _permutedDP = _initialDefensiveP;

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
    _fieldPlayer->movedByUser = false;
    _fieldPlayer->ballImpulse = 1;
    PlayerAIState* keeper = _keeperState.get();
    PlayerAIState* defence = _defensiveState.get();
    PlayerAIState* support = _offensiveState.get();
    PlayerAIState* carrier = _offensiveStateHasBall.get();
    auto reset = [](PlayerAIState* s) {
        if (s) s->reset();
    };
    if (keeper && keeper->checkState()) {
        keeper->run();
        reset(carrier);
        reset(support);
        reset(defence);
        return {};
    }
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
    _actionOnBall = value;
    if (_defensiveState) _defensiveState->setActionOnBall(value);
    if (_offensiveStateHasBall) _offensiveStateHasBall->setActionOnBall(value);
}

void PlayerAI::move(double x, double y) {
    const math::Vector2D& p = _fieldPlayer->position();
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
    _motionStack.appendMove(x, y, model::GameSession::millisecond() + _reactionTime);
}

bool PlayerAI::updateToDestination() {
    double now = model::GameSession::millisecond();
    if (Move* m = _motionStack.getCurrent(now)) move(m->x, m->y);
    if (std::isnan(_targetAngle)) return true;
    if (_fieldPlayer->reachedPosition(_destination)) {
        if (permutedTarget &&
            (_destination.x == _offensivePosition.x || _destination.x == _defensivePosition.x))
            permutedTarget = nullptr;
        _targetAngle = NaN;
        return true;
    }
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
        _targetAngle = NaN;
        target.set(NaN, NaN);
        return false;
    }
    move(target.x, target.y);
    return true;
}

void PlayerAI::dispose() {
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
    _fieldPlayer = nullptr;
    Agent::dispose();
}

}  // namespace ai
