/*
 * Plays one frame for the ball carrier in a fixed order: try a shot, run toward a target, choose a
 * pass, dodge, then play the pass. The frame ends early once a shot is scheduled or when a pass is
 * already pending before the choice. The dodge scans the map twice, and the first scan sets the
 * opponent in _op against whom the second weighs free tiles. NaN in a target's x means no target
 * is set. Many draws are seeded, so putting one behind a new condition changes how often its kind
 * is drawn.
 */
#include "ai/playerstates/OffensiveHasBall.h"

#include <cmath>

#include "ai/Map.h"
#include "ai/PlayerAI.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/ShootController.h"
#include "model/PlayerData.h"

namespace ai {

namespace {
constexpr double PI = 3.141592653589793;
using gameplay::Draw;
using gameplay::MatchRandom;
}  // namespace

OffensiveHasBall::OffensiveHasBall(const PlayerAIStateArgs& args)
    : PlayerAIState(args),
      _fieldPlayer(&args.brain.fieldPlayer()),
      _ground(&args.ground),
      _shooArea(&args.shootArea),
      _oppositeGoal(&args.oppositeGoal),
      _oppositeGoalCenter(&args.oppositeGoalCenter),
      _offensivePosition(&args.offensivePosition),
      _teamArea(&args.teamArea),
      _reactionTime(args.reactionTime),
      _actionOnBall(args.actionOnBall) {}

bool OffensiveHasBall::checkState() {
    // The previous controller counts too, so the state holds while the ball rolls free after a
    // push or a touch.
    return _ball->previousBallController() == _fieldPlayer || _ball->ballController() == _fieldPlayer;
}

void OffensiveHasBall::reset() {
    // Forgets the id only; it does not cancel the timer itself.
    _shootTimeoutId = -1;
    _offensiveTarget.set(NaN, NaN);
    _avoidTarget.set(NaN, NaN);
    _playerAI->clearPass();
    _allAlone = false;
}

bool OffensiveHasBall::bottomSide() const {
    // A positive normal means attacking toward smaller y; the side tests below mirror their
    // comparisons on this.
    return _playerAI->normal() > 0;
}

bool OffensiveHasBall::inShootArea(const math::Vector2D& p) const {
    const platform::Rectangle& s = *_shooArea;
    return s.x < p.x && p.x < s.right() && s.y < p.y && p.y < s.bottom();
}

bool OffensiveHasBall::nearGoal(const math::Vector2D& p) const {
    const platform::Rectangle& s = *_shooArea;
    const double reach = NEAR_GOAL_COEF * s.height;
    // Depth is measured from the edge on the goal's side: an area from y = 0 with height 500
    // counts as near up to y = 300 for the bottom side.
    bool close = bottomSide() ? p.y < s.y + reach : p.y > s.bottom() - reach;
    return close && s.x < p.x && p.x < s.right();
}

bool OffensiveHasBall::onWing(const math::Vector2D& p) const {
    const platform::Rectangle& s = *_shooArea;
    const double reach = WING_COEF * s.height;
    bool close = bottomSide() ? p.y < s.y + reach : p.y > s.bottom() - reach;
    // The wing is the strip beside the shoot area, so a point level with its x range never
    // qualifies, however close to the goal.
    return close && (p.x < s.x || p.x > s.right());
}

bool OffensiveHasBall::deep(const math::Vector2D& p) const {
    const platform::Rectangle& t = *_teamArea;
    const double half = t.height / 2;
    // Takes the half of the team area further from the goal under attack: for a bottom side area
    // from y = 1000 to 2000, that is 1500 to 2000.
    if (bottomSide()) return t.y + half <= p.y && p.y <= t.bottom();
    return t.y <= p.y && p.y < t.bottom() - half;
}

gameplay::Keeper* OffensiveHasBall::opponentKeeper() {
    if (!_keeperLooked && _fieldPlayer->opponents) {
        for (gameplay::Player* o : *_fieldPlayer->opponents)
            if (gameplay::Keeper* k = o->asKeeper()) {
                _opponentKeeper = k;
                break;
            }
        // Only a successful search is remembered; while no keeper is found, each call looks again.
        _keeperLooked = _opponentKeeper != nullptr;
    }
    return _opponentKeeper;
}

bool OffensiveHasBall::keeperBeaten(const math::Vector2D& p) {
    const platform::Rectangle& s = *_shooArea;
    if (!(s.x < p.x && p.x < s.right())) return false;
    gameplay::Keeper* k = opponentKeeper();
    // Having no keeper counts as beaten.
    if (!k) return true;
    const math::Vector2D& kp = k->position();
    bool behind = bottomSide() ? kp.y > p.y : kp.y < p.y;
    // Beaten means already passed, or level enough with a clear sideways gap: for a keeper 40 wide
    // and 50 high, 45 across and 100 in depth qualifies, 160 in depth does not.
    return behind || (std::fabs(kp.x - p.x) > k->width && std::fabs(kp.y - p.y) < 3 * k->height);
}

void OffensiveHasBall::run() {
    gameplay::FieldPlayer& me = *_fieldPlayer;
    _playerAI->clearTimeouts();
    _playerAI->resetPositions();
    me.resetPassDestination();
    const math::Vector2D& pos = me.position();
    const model::PlayerData& record = me.pData();

    // Later rules override earlier ones: the player's own chance, then the fixed one near the
    // goal, then the one for being alone.
    double p = record.shootProba() / 100;
    if (nearGoal(pos)) p = NEAR_GOAL_SHOT_CHANCE;
    bool ahead = false;
    if (me.opponents)
        for (gameplay::Player* o : *me.opponents) {
            // Keepers are skipped, so a carrier with just the keeper ahead is alone; so is one
            // whose opponents list is null.
            if (!o->asFieldPlayer()) continue;
            if (bottomSide() ? o->position().y < pos.y : o->position().y > pos.y) {
                ahead = true;
                break;
            }
        }
    _allAlone = !ahead;
    if (_allAlone) p = keeperBeaten(pos) ? ALONE_SHOT_CHANCE : ALONE_KEEPER_SHOT_CHANCE;

    if (inShootArea(pos) && !me.checkHasJustShooted()) {
        double r = MatchRandom::seeded(Draw::SHOT);
        if (r < p && _shootTimeoutId == -1 && _actionOnBall) {
            // The brain outlives this state (it is made anew at every kick-off).
            PlayerAI* brain = _playerAI;
            _shootTimeoutId = brain->later([brain] { brain->shoot(); }, _reactionTime);
            return;
        }
    }

    // The dodge target comes first, then the running target. A new running target is chosen only
    // when neither is set or goToTarget returns false for those that are.
    if (!(!std::isnan(_avoidTarget.x) && _playerAI->goToTarget(_avoidTarget)) &&
        !(!std::isnan(_offensiveTarget.x) && _playerAI->goToTarget(_offensiveTarget))) {
        chooseOffensiveTarget();
        _playerAI->move(_offensiveTarget.x, _offensiveTarget.y);
    }

    if (_playerAI->toPass()) return;
    double q = record.passProba() / 100;
    double startWeight = NaN;
    // On the wing the fixed chance replaces the player's own, whether that was higher or lower.
    if (onWing(pos)) {
        startWeight = 2 * _ground->fieldHeight;
        q = WING_PASS_CHANCE;
    }
    if (MatchRandom::seeded(Draw::PASS) < q && _actionOnBall) _playerAI->getUnmarkedTeamate(startWeight);
    avoidOpponent();
    // Read again after the dodge, since a surprise pass there may have named a receiver.
    if (gameplay::FieldPlayer* receiver = _playerAI->toPass()) {
        if (!me.checkHasJustShooted() && !me.checkJustPushed()) {
            std::string type = _playerAI->passType();
            if (type == gameplay::ShootController::STANDARD &&
                MatchRandom::unseeded(Draw::PASS_INTO_SPACE) > 0.5)
                type = gameplay::ShootController::IN_SPACE;
            me.sC()->passTo(receiver, type);
            me.shoot();
        }
        // Cleared even when the pass was not played, or the early return above would end each
        // later frame at that point.
        _playerAI->clearPass();
    }
}

void OffensiveHasBall::chooseOffensiveTarget() {
    const platform::Rectangle& s = *_shooArea;
    double x;
    if (_allAlone) {
        double side = MatchRandom::seeded(Draw::RUN_TARGET) > 0.5 ? 1 : -1;
        double r = MatchRandom::seeded(Draw::RUN_TARGET);
        // Stays off the centre yet inside the area: a width of 600 lands 100 to 250 to one side,
        // with the edge at 300.
        x = s.x + s.width / 2 + side * (s.width / 6 + s.width / 4 * r);
        _allAlone = false;
    } else {
        x = _offensivePosition->x - 100 + 50 * MatchRandom::seeded(Draw::RUN_TARGET);
    }
    _offensiveTarget.set(x, s.y + s.height / 2);
}

bool OffensiveHasBall::avoidOpponent() {
    _op = nullptr;
    _opCount = 0;
    gameplay::FieldPlayer& me = *_fieldPlayer;
    Map* map = _playerAI->map();
    if (_ball->ballController() != &me || !map) return false;
    // Starts above any weight a tile can get, so the first free tile is always taken.
    _dribbleWeight = 2147483647.0;
    const int sy = _offensiveTarget.y < me.position().y ? -3 : 0;
    _didSpecialAction = false;
    map->surrounding(me, this, Map::Visit::SURROUNDING, -1, sy, 3, 4);
    // The second scan needs _op, because surrounding2 and avoidWeight dereference it without a
    // test.
    if (_op) map->surrounding(me, this, Map::Visit::SURROUNDING2, -1, sy < 0 ? -1 : 0, 3, 2);
    // The target may stem from an earlier frame, since only reset clears it.
    if (!std::isnan(_avoidTarget.x)) {
        double c = PUSH_CHANCE;
        if (gameplay::FieldPlayer* fp = _op ? _op->asFieldPlayer() : nullptr)
            if (model::PlayerData::getRunStat(fp->pData().speed()) >
                model::PlayerData::getRunStat(me.pData().speed()))
                c = PUSH_FASTER_CHANCE;
        // Ball control raises the chance: a stat of 0.5 turns 0.04 into 0.06, or 0.001 into 0.0015
        // against a faster opponent.
        const double chance = c * (1 + model::PlayerData::getControlStat(me.params().dribble));
        const bool towardTarget =
            sy < 0 ? _avoidTarget.y < me.position().y : _avoidTarget.y > me.position().y;
        // Pushes only when the dodge leads the same way as the run, so the ball is not knocked
        // backward.
        if (_actionOnBall && !me.checkJustPushed() && towardTarget &&
            MatchRandom::seeded(Draw::PUSH_PAST) < chance)
            me.pushBall(math::Vector2D::angleBetween(me.position(), _avoidTarget));
        _playerAI->setDestinationWithInertia(_avoidTarget.x, _avoidTarget.y);
    }
    return _op != nullptr;
}

void OffensiveHasBall::surrounding(gameplay::Player& object, uint32_t members, int index) {
    if (members == 0 || !object.opponents) return;
    gameplay::Player* o = nullptr;
    for (gameplay::Player* q : *object.opponents)
        if (q->mapTile == index) {
            o = q;
            break;
        }
    if (!o) return;
    // Counts occupied tiles in any direction, while _op below keeps just the nearest opponent who
    // is closer to the goal than the carrier.
    ++_opCount;
    const math::Vector2D& me = object.position();
    const math::Vector2D& op = o->position();
    if (op.distance(*_oppositeGoalCenter) < me.distance(*_oppositeGoalCenter) &&
        (!_op || op.distance(me) < _op->position().distance(me)))
        _op = o;
    const double dist = op.distance(me);
    // From the second opponent on, the chances are ten times higher: 0.1 for a clearance and 0.5
    // for a surprise pass. After one success the flag blocks further tries in this scan.
    if (_opCount > 1 && !_didSpecialAction && _actionOnBall)
        _didSpecialAction = avoidSpecialAction(dist, CROWD_FACTOR);
    // Wrapping is needed for the front test: 170 minus -170 degrees is 340 raw, but -20 wrapped,
    // which is ahead.
    const double rel = math::Vector2D::wrapAngle(math::Vector2D::angleBetween(me, op) - object.currentAngle);
    if (dist > TILE_NEAR && -PI / 2 < rel && rel < PI / 2 && !_didSpecialAction && _actionOnBall)
        _didSpecialAction = avoidSpecialAction(dist, 1);
}

bool OffensiveHasBall::avoidSpecialAction(double, double factor) {
    gameplay::FieldPlayer& me = *_fieldPlayer;
    if (MatchRandom::seeded(Draw::LONG_CLEARANCE) < LONG_CLEARANCE_CHANCE * factor && deep(me.position()) &&
        !me.checkHasJustShooted()) {
        const platform::Rectangle& s = *_shooArea;
        double r = MatchRandom::seeded(Draw::LONG_CLEARANCE);
        me.sC()->startShoot(me.position().x, me.position().y);
        // The ball goes to a random x across the shoot area at the goal's depth, not at the goal
        // mouth itself.
        me.sC()->endShoot(s.x + s.width * r, _oppositeGoal->y + _oppositeGoal->height / 2);
        me.sC()->setForces(me.pData().shootForce(), 0, LIFT_FORCE);
        me.shoot();
        return true;
    }
    if (MatchRandom::seeded(Draw::SURPRISE_PASS) < SURPRISE_PASS_CHANCE * factor && !_playerAI->toPass()) {
        // Only picks the receiver; run plays the pass after the scans. It counts as the special
        // action whatever the search finds.
        _playerAI->getUnmarkedTeamate(2 * _ground->fieldHeight);
        return true;
    }
    return false;
}

double OffensiveHasBall::avoidWeight(double tx, double ty) const {
    const double W = _ground->fieldWidth, L = _ground->fieldHeight;
    // Lower is better. Tiles by a wall get close to 10000, more the nearer they are (30 away gives
    // 9970), so they are used only for want of others. x is tested first, so a corner goes by its
    // side wall.
    if (tx < BORDER_MIN_DIST) return 10000 - tx;
    if (tx > W - BORDER_MIN_DIST) return 10000 - (W - tx);
    if (ty < BORDER_MIN_DIST) return 10000 - ty;
    if (ty > L - BORDER_MIN_DIST) return 10000 - (L - ty);
    // Rewards tiles near the target and far from the opponent: 300 to the target and 120 to him
    // give 180. The result can be negative.
    return math::Vector2D::distanceBetween(tx, ty, _offensiveTarget.x, _offensiveTarget.y) -
           math::Vector2D::distanceBetween(tx, ty, _op->position().x, _op->position().y);
}

void OffensiveHasBall::surrounding2(gameplay::Player& object, uint32_t members, int index) {
    Map* map = _playerAI->map();
    _ray.set(map->getPositionX(index), map->getPositionY(index));
    // Skips occupied tiles, the carrier's own tile and those within TILE_NEAR of the opponent.
    if (members != 0 || index == object.mapTile || _ray.distance(_op->position()) <= TILE_NEAR) return;
    const double w = avoidWeight(_ray.x, _ray.y) +
                     math::Vector2D::distanceBetween(_ray.x, _ray.y, map->getPositionX(object.mapTile),
                                                     map->getPositionY(object.mapTile));
    // The strict test keeps the first tile visited when two weigh the same.
    if (w < _dribbleWeight) {
        _dribbleWeight = w;
        _avoidTarget = _ray;
    }
}

void OffensiveHasBall::shoot() {
    // Must come first: it frees _shootTimeoutId so that a later run can schedule another shot, and
    // drops any pass and targets.
    reset();
    gameplay::FieldPlayer& me = *_fieldPlayer;
    gameplay::Keeper* k = opponentKeeper();
    const math::Vector2D& pos = me.position();
    const platform::Rectangle& goal = *_oppositeGoal;
    const platform::Rectangle& s = *_shooArea;
    double r = MatchRandom::seeded(Draw::SHOT_SIDE);
    double side = 1, f = 0.7;
    // With the keeper within 150 to 250 in depth, the side is chosen by where he stands from the
    // shooter and the force cap is full. Further off, it goes by his place against the area's
    // middle, with 0.7 of the cap. With no keeper the shot goes right.
    if (k && std::fabs(pos.y - k->position().y) < SHOT_SIDE_WINDOW + 100 * r) {
        side = k->position().x < pos.x ? 1 : -1;
        f = 1;
    } else if (k) {
        side = k->position().x < s.x + s.width / 2 ? 1 : -1;
    }
    me.sC()->startShoot(pos.x, pos.y);
    const double stat = model::PlayerData::getShootStat(me.pData().shootForce());
    // A better shooter aims more steadily near the post: stat 1 keeps e between 0.38 and 0.4, stat
    // 0 between 0.3 and 0.4. A goal 300 wide and a ball radius of 10 put e = 0.4 at 112 from the
    // centre, 38 inside the post.
    const double e = 0.4 - 0.1 * (1 - 0.8 * stat) * MatchRandom::seeded(Draw::SHOT_SPREAD);
    const double radius = _ball->collisionRadius();
    shootAt(goal.x + goal.width / 2 + side * (goal.width - 2 * radius) * e, goal.y + goal.height / 2,
            s.height * f);
}

// Expects startShoot to have been called already; the end point and forces must be set before
// me.shoot() releases the ball.
void OffensiveHasBall::shootAt(double x, double y, double maxShootForce) {
    gameplay::FieldPlayer& me = *_fieldPlayer;
    me.sC()->endShoot(x, y, maxShootForce);
    me.sC()->setForces(me.pData().shootForce(), 0, LIFT_FORCE);
    me.shoot();
}

}  // namespace ai
