/*
 * Steers one defender per run toward the ball, his man or a spot, and decides when he presses and
 * tackles. run splits on whether somebody controls the ball; on both paths the player's place in
 * an ordered defender list decides whether he goes for it, and otherwise he falls back to mark,
 * then to the computed spot. Engagement is timed from a start stamp that is kept until reset, so
 * dropping out for a few frames does not restart the clock. The press count lasts for one run:
 * each way out of run puts it back to 0.
 */
#include "ai/playerstates/DefensiveState.h"

#include <algorithm>
#include <cmath>

#include "ai/DebugDraw.h"
#include "ai/PlayerAI.h"
#include "controller/cheats/CheatController.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "math/Truncate.h"
#include "model/GameSession.h"
#include "model/PlayerData.h"

namespace ai {

// Keeps addresses of the areas and positions, not copies, so they must outlive the state, and
// changes made to them show in the next run.
DefensiveState::DefensiveState(const PlayerAIStateArgs& args)
    : PlayerAIState(args),
      _fieldPlayer(&args.brain.fieldPlayer()),
      _reactionTime(args.reactionTime),
      _ground(&args.ground),
      _defensivePosition(&args.defensivePosition),
      _ownPenaltyArea(&args.ownPenaltyArea),
      _teamArea(&args.teamArea),
      _positionCoef(&args.positionCoef),
      _actionOnBall(args.actionOnBall) {}

bool DefensiveState::checkState() {
    gameplay::Player* c = _ball->ballController();
    // With nobody on the ball, a player who has a pass destination (x not NaN) or has just shot
    // stays out of this state.
    if (!c) return std::isnan(_fieldPlayer->passDestination().x) && !_fieldPlayer->checkHasJustShooted();
    return _playerAI->isOpponent(c);
}

void DefensiveState::reset() {
    _tackleTimeoutId = -1;
    _startedDefenseTs = -1;
    // -1 marks a value as unset. _2DefenderPressingTimeout needs no clearing, because a negative
    // _pressingTimeout makes run draw it again before using it.
    _pressingTimeout = -1;
    press = 0;
    _playerAI->pressing = false;
}

bool DefensiveState::among(const std::vector<gameplay::FieldPlayer*>* ordered, const gameplay::FieldPlayer* p,
                           int k) {
    if (!ordered) return false;
    // The min keeps a k larger than the list from reading past its end.
    const size_t n = std::min(ordered->size(), static_cast<size_t>(k));
    for (size_t i = 0; i < n; ++i)
        if ((*ordered)[i] == p) return true;
    return false;
}

void DefensiveState::queue(double x, double y) {
    _playerAI->setDestinationWithInertia(x, y);
    if (DebugDraw::on(controller::CheatController::DEBUG_PLAYER_AI_PRESSING)) {
        const math::Vector2D& at = _fieldPlayer->position();
        DebugDraw::line(at.x, at.y, x, y, 0xFF8800);
    }
}

double DefensiveState::computeTackleAngle() const {
    return math::Vector2D::angleBetween(_fieldPlayer->position(), _ball->position());
}

void DefensiveState::tackle(double angle) {
    _tackleTimeoutId = -1;
    if (std::isnan(angle)) angle = computeTackleAngle();
    // Angles count y upward while pitch y grows downward, hence the minus on the sine: 90 degrees
    // slides toward smaller y.
    _fieldPlayer->tackle(std::cos(angle), -std::sin(angle));
}

bool DefensiveState::mark(bool close) {
    const double H = _teamArea->height;
    const math::Vector2D& me = _fieldPlayer->position();
    const bool top = _playerAI->normal() < 0;
    // With H = 1000 a top side player marks only while his y is below 800, a bottom side one only
    // within 800 of the area's bottom.
    if (top ? !(me.y < MARK_ZONE_COEF * H) : !(me.y > _teamArea->bottom() - MARK_ZONE_COEF * H)) return false;
    gameplay::FieldPlayer* m = _playerAI->markedOpponents().get(_fieldPlayer);
    if (!m || m->disposed()) return false;
    const double d = model::PlayerData::getDefenseStat(_fieldPlayer->pData().tackleShootForce(),
                                                       _fieldPlayer->pData().tackleForce());
    const double R = MARK_RAY_COEF * H;
    const math::Vector2D& mp = m->position();
    // A better defence stat reaches further: H = 1000 gives R = 300, and d = 0.5 stretches it to
    // 375.
    if (!(mp.distance(me) < R + d * R / 2)) return false;
    const math::Vector2D goal(_ownPenaltyArea->x + _ownPenaltyArea->width / 2,
                              top ? 0 : _ground->fieldHeight);
    const double a = math::Vector2D::angleBetween(mp, goal);
    // The gap toward the goal shrinks as the stat grows: width 40 and d = 0.25 give 30 when close
    // and 60 when loose, while d = 1 puts him right on his man.
    const double offset = m->width * (1 - d) * (close ? 1 : 2);
    queue(mp.x + std::cos(a) * offset, mp.y - std::sin(a) * offset);
    return true;
}

void DefensiveState::run() {
    const int n = _playerAI->normal();
    const double H = _teamArea->height;
    const double W = _ground->fieldWidth;
    const math::Vector2D& bp = _ball->position();
    const double back = n * H * -BACK_COEF;
    const double post = n * H * _positionCoef->y;
    // Without a press call only the first in the list may engage; a count of 2 admits the second
    // as well.
    const int k = press > 0 ? press : 1;
    const double spotX = _playerAI->computeDeltaX(_defensivePosition->x, PlayerAI::POSX_MAX_MOVE);
    const double spotY = _playerAI->limitY(bp.y + post + back);

    gameplay::Player* controller = _ball->ballController();
    if (!controller) {
        gameplay::FieldPlayer* m = _playerAI->markedOpponents().get(_fieldPlayer);
        // Even the first defender does not chase while his marked opponent has a pass destination;
        // he tries to mark him closely instead.
        if (among(_playerAI->orderedDefenders, _fieldPlayer, k) &&
            (!m || m->disposed() || std::isnan(m->passDestination().x))) {
            queue(bp.x, bp.y);
            _playerAI->pressing = true;
        } else if (!mark(true)) {
            queue(spotX, spotY);
        }
        press = 0;
        return;
    }

    _playerAI->resetPositions();
    _fieldPlayer->resetPassDestination();
    gameplay::FieldPlayer* c = controller->asFieldPlayer();
    const double ray = 2 * PlayerAI::DEFEND_RAY_COEF * H;
    // The distance runs from the player's own x at the y of his spot, not from where he stands, so
    // being out of line does not change the verdict.
    const bool engaged =
        (press > 0 || math::Vector2D::distanceBetween(_fieldPlayer->position().x, spotY, bp.x, bp.y) < ray) &&
        among(_playerAI->orderedDefendersOpponentsOwnBall, _fieldPlayer, k);
    if (!engaged) {
        if (!mark(false)) queue(spotX, spotY);
        press = 0;
        return;
    }

    const model::PlayerData& record = _fieldPlayer->pData();
    const double d = model::PlayerData::getDefenseStat(record.tackleShootForce(), record.tackleForce());
    const double T = record.pressingTimeout();
    const int now = math::truncateToInt32(model::GameSession::millisecond());
    if (_startedDefenseTs < 0) _startedDefenseTs = now;
    // Drawn once and kept until reset; the clamp to 0 stops a negative result from being taken for
    // unset. T = 1000, d = 0.5 and u = 0.5 give 1000 - 400 - 100 = 500 ms before help is called.
    if (_pressingTimeout < 0) {
        double u = gameplay::MatchRandom::unseeded(gameplay::Draw::PRESS_DELAY);
        _2DefenderPressingTimeout = math::truncateToInt32(T - 0.8 * d * T - 0.2 * T * u);
        _pressingTimeout = std::max(0, _2DefenderPressingTimeout);
    }
    const int engagedFor = now - _startedDefenseTs;
    // The press == 0 test keeps a defender who was himself called from calling others in turn.
    if (_startedDefenseTs > 0 && _actionOnBall && engagedFor > _2DefenderPressingTimeout && press == 0 &&
        _playerAI->teamatesToIA) {
        for (const auto& entry : *_playerAI->teamatesToIA)
            if (entry.second && entry.first != _fieldPlayer) entry.second->press(2);
    }

    const bool inPenaltyArea = _ownPenaltyArea->contains(bp.x, bp.y);
    if (press == 0 && engagedFor < T && !inPenaltyArea && c) {
        // Contain: hold off on the carrier's goal side, toward the middle of the own penalty area.
        const math::Vector2D from(c->position().x + std::cos(c->currentAngle) * c->width, bp.y);
        const math::Vector2D to(W / 2, _ownPenaltyArea->y);
        const double a = math::Vector2D::angleBetween(from, to);
        // Only y is shifted, x stays on the ball's: a line at 30 degrees gives half of
        // STAY_CLOSE_RAY, 75.
        queue(bp.x, bp.y - std::sin(a) * STAY_CLOSE_RAY);
    } else {
        _playerAI->pressing = true;
        // Drawn before the range and timer tests, so each pass through this branch uses up one
        // draw whether or not a tackle is possible.
        const double r = gameplay::MatchRandom::seeded(gameplay::Draw::TACKLE);
        const double p = _fieldPlayer->params().tackleProba / 100;
        const bool inRange = bp.distance(_fieldPlayer->position()) < _fieldPlayer->tackleRange();
        // The chance doubles in the own penalty area: a tackleProba of 30 succeeds below 0.3
        // outside and below 0.6 inside. The id test allows one pending tackle at a time, and a
        // called defender (press above 0) only closes in.
        if (_actionOnBall && press == 0 && inRange && (r < p || (inPenaltyArea && r < 2 * p)) &&
            _tackleTimeoutId == -1) {
            const double angle = computeTackleAngle();
            _tackleTimeoutId = _playerAI->later([this, angle] { tackle(angle); }, _reactionTime);
        } else if (c) {
            // Aims at a point ahead of the carrier along his heading, further ahead for a better
            // defender, to cut off his path rather than trail him.
            const double f = _fieldPlayer->width * (1 + d);
            queue(c->position().x + std::cos(c->currentAngle) * f,
                  c->position().y - std::sin(c->currentAngle) * f);
        }
    }
    press = 0;
}

}  // namespace ai
