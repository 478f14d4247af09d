/*
 * Runs the keeper frame by frame: holding() while he controls the ball, guard() otherwise. Both
 * work out _destination and pass it to the keeper as a movement target, while a dive is scheduled
 * through _calls and sets its own target later. init() must come before the first update, as it
 * sets the goal centre the pass weights need and the depth for coming out. The side's position on
 * the pitch mirrors the y arithmetic throughout.
 */
#include "ai/KeeperAI.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/MatchRandom.h"
#include "math/Truncate.h"
#include "model/GameSession.h"
#include "model/KeeperData.h"

namespace ai {

namespace {
constexpr double PI = 3.141592653589793;
using gameplay::Draw;
using gameplay::MatchRandom;

double clamp(double v, double lo, double hi) {
    // fmin and fmax drop a NaN operand, so a NaN value ends up at hi; if the bounds cross, lo
    // wins.
    return std::fmax(lo, std::fmin(hi, v));
}
}  // namespace

KeeperAI::KeeperAI(gameplay::Keeper& keeper, const platform::Rectangle& moveRect,
                   const platform::Rectangle& penaltyArea, const platform::Rectangle& teamRect,
                   gameplay::Ground& ground)
    : Agent(keeper, ground),
      _keeper(&keeper),
      _moveRect(&moveRect),
      _penaltyArea(&penaltyArea),
      _teamRect(&teamRect),
      _data(&keeper.keeperData()),
      _run(keeper.keeperData().speed()),
      _destination(keeper.position().x, keeper.position().y) {}

KeeperAI::~KeeperAI() {
    _calls.cancelAll();
}

bool KeeperAI::topSide() const {
    return _teamRect->y < _ground->fieldHeight / 2;
}

void KeeperAI::drawOutHeight() {
    const double H = _teamRect->height;
    const double pa = _penaltyArea->height;
    // Blends between the penalty area's height and half the team rectangle's: with 200, 1000 and a
    // draw of 0.5 the depth is 350.
    _outHeight = pa + (H / 2 - pa) * MatchRandom::seeded(Draw::KEEPER_OUT);
}

void KeeperAI::init() {
    const platform::Rectangle& pa = *_penaltyArea;
    const bool top = topSide();
    // The keeper may catch in the half of the penalty area next to his own goal line.
    _keeper->catchableArea =
        platform::Rectangle{pa.x, top ? pa.y : pa.y + pa.height / 2, pa.width, pa.height / 2};
    _oppositeGoalCenter.set(_teamRect->x + _teamRect->width / 2, top ? _teamRect->bottom() : _teamRect->y);
    _pendingDive = false;
    drawOutHeight();
}

std::string_view KeeperAI::update() {
    if (!_keeper) return {};
    if (_ball->ballController() == _keeper)
        holding();
    else
        guard();
    return {};
}

void KeeperAI::holding() {
    gameplay::Keeper& k = *_keeper;
    const platform::Rectangle& pa = *_penaltyArea;
    const bool top = topSide();
    const double now = model::GameSession::millisecond();
    // Drawn again in each frame he holds the ball, so the next guarding spell starts with a new
    // depth.
    drawOutHeight();
    if (k.able("grab")) {
        _destination.x = k.position().x;
        // Walk out on the receiver's side: his place across the pitch, across the penalty area.
        if (gameplay::FieldPlayer* receiver = getUnmarkedTeamate(2 * pa.width))
            _destination.x = pa.x + pa.width * (receiver->position().x / _teamRect->width);
        const double r = MatchRandom::seeded(Draw::KEEPER_WALK);
        _destination.y = top ? pa.y + r * pa.height / 2 : pa.bottom() - r * pa.height / 2;
        k.setState("grab");
        _clearTs = math::truncateToInt32(now);
    }
    // Carries the ball slightly ahead of him. The signed difference points up the pitch for either
    // side: 1000 units to the far edge put it 25 in front.
    _ball->translate(k.position().x, k.position().y + (_oppositeGoalCenter.y - pa.y) / 40);
    if (k.reachedPosition(_destination) && k.able("shoot") && now - _clearTs > CLEAR_TIMEOUT) {
        gameplay::FieldPlayer* receiver = nullptr;
        if (k.teamates)
            for (gameplay::Player* p : *k.teamates) {
                gameplay::FieldPlayer* fp = p->asFieldPlayer();
                if (!fp || receiver) continue;
                // The draw comes before the distance test and stops once a receiver is found.
                // Reordering these tests would change how many seeded numbers are used. The
                // receiver may stay null.
                if (MatchRandom::seeded(Draw::KEEPER_RECEIVER) > 0.5 &&
                    fp->position().distance(k.position()) > CLEAR_MIN_DISTANCE)
                    receiver = fp;
            }
        k.clearBall(receiver, CLEAR_DELAY);
        _clearTs = -1;
    }
    k.resetRotation();
    k.setDestination(_destination.x, _destination.y, _run, _run, WALK_FRICTION);
}

void KeeperAI::guard() {
    gameplay::Keeper& k = *_keeper;
    const platform::Rectangle& mr = *_moveRect;
    const platform::Rectangle& pa = *_penaltyArea;
    const bool top = topSide();
    const math::Vector2D& bp = _ball->position();
    const math::Vector2D& kp = k.position();
    const double v = _ball->velocity().Length();
    gameplay::Player* holder = _ball->ballController();

    // He turns toward a slow ball, and only when it lies more than 45 degrees off his initial
    // angle.
    if (!k.isDiving() && v <= FAST_BALL) {
        const double a = PI / 2 - math::Vector2D::angleBetween(kp, bp);
        if (std::fabs(a - k.initialAngle()) > PI / 4)
            k.rotate(a);
        else
            k.resetRotation();
    }

    const double goalY = top ? mr.y : mr.bottom();
    double dy = holder ? (top ? bp.y - MOVE_Y_DISTANCE : bp.y + MOVE_Y_DISTANCE) : bp.y;
    _destination.y = clamp(dy, mr.y, mr.bottom());
    const math::Vector2D c(mr.x + mr.width / 2, goalY);
    const double a = math::Vector2D::angleBetween(c, bp);
    // The ball's direction from the goal centre slides him along the goal: straight ahead keeps
    // him central, 60 degrees off the x axis moves him half of the half-width. The clamp keeps his
    // body within the rectangle.
    _destination.x = clamp(c.x + std::cos(a) * mr.width / 2, mr.x + k.width / 2, mr.right() - k.width / 2);

    // Covered: a field team-mate stands goal-side of the ball, or, with the ball wide of the
    // penalty area, one is no nearer to it than the keeper.
    bool goalSide = false, fartherThanKeeper = false;
    const double keeperToBall = kp.distance(bp);
    if (k.teamates)
        for (gameplay::Player* p : *k.teamates) {
            if (!p->asFieldPlayer()) continue;
            const double y = p->position().y;
            if (top ? y < bp.y : y > bp.y) goalSide = true;
            if (p->position().distance(bp) > keeperToBall) fartherThanKeeper = true;
        }
    const bool wide = !(pa.x <= bp.x && bp.x <= pa.right());
    const bool uncovered = !goalSide && !(wide && fartherThanKeeper);
    const double depth = top ? bp.y - _teamRect->y : _teamRect->bottom() - bp.y;
    const bool looseOrTheirs = !holder || isOpponent(holder);
    // Two ways to come out: a press works at any depth, even on a fast ball, while without one the
    // ball must be slow, near goal and not held by his own side. Both need the ball uncovered.
    if ((!std::isnan(v) && _press && uncovered) ||
        (depth < _outHeight && looseOrTheirs && v < FAST_BALL && uncovered && !_press)) {
        double dist = c.distance(bp);
        // When the holder's ball is over 150 to his side, he goes halfway along the line from goal
        // centre to ball instead of to the ball itself.
        if (holder && std::fabs(bp.x - kp.x) > HELD_BALL_SIDE) dist /= 2;
        _destination.set(c.x + std::cos(a) * dist, c.y - std::sin(a) * dist);
    }

    if (!std::isnan(v) && v > FAST_BALL && pa.contains(kp.x, kp.y) && k.able("dive") && !_pendingDive &&
        !k.isDiving()) {
        const math::Vector2D& f = _ball->currentForce();
        const double af = std::atan2(-f.y, f.x);
        const double dk = bp.distance(kp);
        const double dv = _ball->body().velocityToDistance(v);
        // Predicts the shot: cx is taken at the keeper's distance, cy where the ball's speed would
        // carry it. For the top side, a ball at y 300 heading straight at goal with 400 of travel
        // left gives cy -100, past a line at 0.
        const double cx = bp.x + std::cos(af) * dk;
        const double cy = bp.y - std::sin(af) * dv;
        _destination.y = kp.y;
        const bool onFrame = mr.x - k.width <= cx && cx <= mr.right() + k.width;
        const bool pastLine = top ? cy < mr.y : cy > mr.bottom();
        if (onFrame && pastLine) {
            if (dk < DIVE_DISTANCE) {
                // Blocks a second dive while this one waits. The target is fixed now, not when the
                // reaction time ends: from x 200 a predicted 420 is cut to 350, then kept within
                // the penalty area.
                _pendingDive = true;
                _diveStartX = kp.x;
                const double x =
                    clamp(clamp(cx, _diveStartX - DIVE_RADIUS, _diveStartX + DIVE_RADIUS), pa.x, pa.right());
                const double y = clamp(bp.y, pa.y, pa.bottom());
                const double diff = cx - kp.x;
                _calls.later([this, x, y, diff] { dive(x, y, diff); }, _data->diveReaction());
            } else {
                _destination.x = cx;
            }
        }
    }

    if (!k.isDiving() && k.able("idle") && k.able("run")) {
        const double force = k.getRunForce();
        k.setDestination(_destination.x, _destination.y, force, force, WALK_FRICTION);
        if (k.speed() < MIN_MOVE_VELOCITY)
            k.idle();
        else
            k.run();
    }
    // A press lasts for one guarding frame, so it has to be set again to continue.
    _press = false;
}

void KeeperAI::dive(double x, double y, double diff) {
    gameplay::Keeper& k = *_keeper;
    _destination.set(x, y);
    k.setDestination(x, y, _data->diveForce() * DIVE_FORCE_SCALE, 0, DIVE_FRICTION);
    const bool top = topSide();
    // Left and right swap with the side: a diff of 35 is "left" at the top and "right" at the
    // bottom, while below 20 either way is "middle".
    if (std::fabs(diff) < 20)
        k.setState("middle");
    else if ((top && diff > 0) || (!top && diff < 0))
        k.setState("left");
    else
        k.setState("right");
    _pendingDive = false;
}

void KeeperAI::dispose() {
    // Cancelled first, because a waiting dive would read the keeper and data pointers cleared
    // below.
    _calls.cancelAll();
    Agent::dispose();
    _keeper = nullptr;
    _moveRect = _penaltyArea = _teamRect = nullptr;
    _data = nullptr;
}

}  // namespace ai
