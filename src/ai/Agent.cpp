/*
 * Binds one player to the pitch and gives the concrete AIs their steering and pass choice.
 * getUnmarkedTeamate runs a lowering bar through getPassWeight, and the last team-mate to get
 * under it stays in _toPass with his _passType. passSteady weighs a tap pass separately and stores
 * nothing. Both measure against _oppositeGoalCenter, which has to be set before their weights mean
 * anything.
 */
#include "ai/Agent.h"

#include <cmath>

#include "ai/DebugDraw.h"
#include "controller/cheats/CheatController.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"

namespace ai {

namespace {
// Marks the goal centre as not set yet. Distances to it are then NaN, and since comparisons with
// NaN are false, getPassWeight picks nobody.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

Agent::Agent(gameplay::Player& player, gameplay::Ground& ground)
    : _ground(&ground), _ball(&ground.ball), _player(&player), _oppositeGoalCenter(NaN, NaN) {}

void Agent::reset(bool) {}

std::string_view Agent::update() {
    return {};
}

void Agent::pushToward(double x, double y, double scale) {
    const math::Vector2D& p = _player->position();
    double dx = x - p.x, dy = y - p.y;
    double l = std::sqrt(dx * dx + dy * dy);
    // On the very point the length is 0: the guard avoids dividing by it, and the force set
    // earlier stays as it was.
    if (l > 0) _player->setForce(dx / l * scale, dy / l * scale);
}

double Agent::passRay() const {
    return _ground->fieldHeight / 2 * PASS_RAY_COEF;
}

gameplay::FieldPlayer* Agent::getUnmarkedTeamate(double passWeight) {
    _toPass = nullptr;
    if (DebugDraw::on(controller::CheatController::DEBUG_PLAYER_AI)) DebugDraw::clear();
    double bar = passWeight;
    // NaN equals nothing, itself included, so only isnan can detect the missing bar.
    if (std::isnan(bar))
        bar = shootDistance() + 2 * passRay() * gameplay::MatchRandom::unseeded(gameplay::Draw::PASS_BAR);
    if (!_player->teamates) return nullptr;
    // The returned weight is the next man's bar. From a bar of 500, weights of 480, 450 and 460
    // leave the second man as receiver; on a tie the earlier one stays.
    for (gameplay::Player* p : *_player->teamates)
        if (gameplay::FieldPlayer* mate = p->asFieldPlayer()) bar = getPassWeight(*mate, bar, true);
    return _toPass;
}

double Agent::shootDistance() const {
    return _player->position().distance(_oppositeGoalCenter);
}

double Agent::getPassWeight(gameplay::FieldPlayer& tm, double passWeight, bool far) {
    if (&tm == _player) return passWeight;
    const double r = passRay();
    const math::Vector2D& me = _player->position();
    const math::Vector2D& mate = tm.position();
    // With a pitch length of 1000, r is 18, so a long pass needs a mate at least 72 away.
    if (far && me.distance(mate) < 4 * r) return passWeight;
    double w = mate.distance(_oppositeGoalCenter);
    bool blocked = false, marked = false;
    if (_player->opponents)
        for (gameplay::Player* o : *_player->opponents) {
            if (!o->asFieldPlayer()) continue;
            const math::Vector2D& op = o->position();
            // One opponent can add all three prices. Pressing the passer burdens the candidates
            // equally, so it matters against the starting bar, not between mates. With length
            // 1000, a mate 300 from goal weighs 336 with his lane blocked and 1300 when marked.
            if (op.distance(me) < 2 * r) w += _ground->fieldHeight;
            if (op.distance(mate) < 2 * r) {
                w += _ground->fieldHeight;
                marked = true;
            }
            if (math::Vector2D::betweenPoints(me, mate, op)) {
                w += 2 * r;
                blocked = true;
            }
        }
    if (DebugDraw::on(controller::CheatController::DEBUG_PLAYER_AI))
        DebugDraw::line(me.x, me.y, mate.x, mate.y, marked ? 0x0000FF : blocked ? 0xFF0000 : 0x00FF00);
    if (w < passWeight) {
        _toPass = &tm;
        _passType = blocked ? CROSS : STANDARD;
        return w;
    }
    return passWeight;
}

double Agent::tacticProgress(const math::Vector2D& pos) const {
    double own = _player->position().distance(_oppositeGoalCenter);
    // The floor of 1 keeps the ratio finite when the player stands on the goal centre. With him
    // 200 away and the point 300 away, the ratio is 1.5 and the result 1.35.
    double ratio = pos.distance(_oppositeGoalCenter) / (own > 1 ? own : 1);
    return ratio > 1 ? 1.2 + ratio / 10 : 1;
}

double Agent::passSteady(gameplay::FieldPlayer& tm) const {
    const double R = tapRay();
    const math::Vector2D& me = _player->position();
    const math::Vector2D& mate = tm.position();
    // The closeness test uses this stretched distance: with R 36 a mate 60 away is refused when
    // ahead, but at factor 1.35 he counts as 81 and passes the limit of 72.
    double d = me.distance(mate) * tacticProgress(mate);
    if (d < 2 * R) return std::numeric_limits<double>::max();
    double result = 0;
    bool any = false;
    if (_player->opponents)
        for (gameplay::Player* o : *_player->opponents) {
            if (!o->asFieldPlayer()) continue;
            const math::Vector2D& op = o->position();
            double w = d;
            if (op.distance(mate) < R) w += R;
            if (math::Vector2D::betweenPoints(me, mate, op)) w += 2 * R;
            // The worst single opponent decides; prices are not summed over opponents. With d 200
            // and R 36, a marker gives 236, a man in the lane 272, and the result is 272.
            if (!any || w > result) result = w;
            any = true;
        }
    return result;
}

void Agent::clearPass() {
    _toPass = nullptr;
    _passType = STANDARD;
}

bool Agent::hasTeamate(const gameplay::Player* pl) const {
    return pl && pl != _player && _player->teamates &&
           _player->teamates->has(const_cast<gameplay::Player*>(pl));
}

bool Agent::isOpponent(const gameplay::Player* pl) const {
    return pl && _player->opponents && _player->opponents->has(const_cast<gameplay::Player*>(pl));
}

// Drops the borrowed pointers without deleting anything. Methods that read the player or the
// ground must not be called afterwards.
void Agent::dispose() {
    _toPass = nullptr;
    _ground = nullptr;
    _ball = nullptr;
    _player = nullptr;
}

}  // namespace ai
