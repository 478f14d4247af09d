/*
 * Runs the goalkeeper as a small state machine whose state is the clip's current label, which
 * `able()` and `setState()` read before they allow or start an action. Contact with a live ball
 * leads to a catch, a parry or a clearance, and a release then runs in timed steps: `clearBall()`
 * or `shoot()` schedules `endShoot()`, which schedules `droppedBall()`. The ball's `drop` flag
 * ties these together: it is lowered while the keeper has or releases the ball, and `collided()`
 * ignores the ball until it is raised again. In a network match `recordPhysic()` and
 * `updatePhysic()` exchange the state, and `_remoteControlled` shuts out local moves while the
 * peer leads.
 */
#include "gameplay/Keeper.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/MatchTime.h"
#include "gameplay/NetworkLimits.h"
#include "gameplay/ShootController.h"
#include "kw/utils/KwMath.h"
#include "math/Truncate.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/KeeperData.h"

namespace gameplay {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* IDLE = "idle";
constexpr const char* SHOOT = "shoot";
constexpr const char* CATCH = "catch";
constexpr const char* GRAB = "grab";
constexpr const char* POSSESS = "hPossess";
constexpr const char* LOSE = "lose";
constexpr const char* LEFT = "left";
constexpr const char* RIGHT = "right";
constexpr const char* MIDDLE = "middle";
constexpr const char* H_RUNNING = "hRunning";
constexpr const char* V_RUNNING = "vRunning";
constexpr const char* V_RUNNING2 = "vRunning2";
constexpr double PUNT_REACH = 1000;  // pitch units: a punt's aim beyond the keeper's line
}  // namespace

// Gathers what the base class needs before it can be constructed. With a view of 80 by 120, the
// idle box is given 20 and 60 and the dive box 64 and 96. A name containing "keeper" is dropped,
// so the player gets an empty name; the test is case-sensitive.
Keeper::Parts Keeper::prepare(const FigureView& view, const model::KeeperData& data) {
    Parts p;
    p.data = data.filter();
    // Built from the keeper's own copy, which holds the same values as the record.
    p.params = std::make_unique<PlayerParams>(*p.data);
    double w = view.width(), h = view.height();
    p.idle = std::make_unique<physic::Box>(view.x(), view.y(), w / 4, h / 2);
    p.dive = std::make_unique<physic::Box>(view.x(), view.y(), 0.8 * w, 0.8 * h);
    std::string name = p.data->name();
    if (name.find("keeper") == std::string::npos) p.name = name;
    p.star = model::GameData::isContractPlayer(*p.data);
    return p;
}

// The private constructor takes the view by rvalue reference, so `std::move` here only casts. The
// pointer is still full when `prepare()` dereferences it, whatever order the arguments are
// evaluated in; taking it by value there would break this.
Keeper::Keeper(std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow, Ball* ball,
               const model::KeeperData& keeperData, double shootScale)
    : Keeper(std::move(viewMc), std::move(shadow), ball, shootScale, prepare(*viewMc, keeperData)) {}

Keeper::Keeper(std::unique_ptr<FigureView>&& viewMc, std::unique_ptr<View>&& shadow, Ball* ball,
               double shootScale, Parts parts)
    : Player(std::move(viewMc), std::move(shadow), ball, std::make_unique<ShootController>(ball, shootScale),
             std::move(parts.params), MASS, FRICTION, std::move(parts.idle), parts.name, parts.star),
      _diveBox(std::move(parts.dive)),
      _keeperData(std::move(parts.data)),
      _remoteForce(NaN, NaN) {
    // The base class owns the idle box. Its address is kept here, before any dive swaps the
    // collidable, so that `idle()` and `run()` can put it back.
    _idleBox = &box();
}

Keeper::~Keeper() {
    cancelTimers();
}

// The callbacks capture `this`, so they must not outlive the keeper. An id is cancelled only on
// the clock that issued it, since the same number on a newer clock could belong to another timer.
void Keeper::cancelTimers() {
    // A replaced clock runs nothing more; only the current one can still call back.
    model::GameSessionClock* clock = model::GameSession::sharedClock();
    for (const Timer& t : _timers)
        if (clock && clock->serial() == t.clock) clock->cancel(t.id);
    _timers.clear();
}

const model::BasePlayerData* Keeper::data() const {
    return _keeperData.get();
}

double Keeper::zHeight() const {
    return _keeperData->height();
}

void Keeper::setFrameRate(double force, double maxForce) {
    // Scales the force to 15 frames a second and clamps it to 3 to 15, then hands over the time
    // per frame. Half the maximum force gives 7.5 frames a second, or about 0.133.
    double fps = kw::KwMath::max(3, kw::KwMath::min(force / maxForce * 15, 15));
    clip().setFrameRate(1 / fps);
}

// Runs a member step after a delay and tracks it until then. The token exists because the
// scheduler's id is not known yet when the callback is built.
void Keeper::later(void (Keeper::*step)(), int delayMs) {
    int token = ++_nextToken;
    int id = model::GameSession::delegateTimeout(
        [this, step, token] {
            auto it = std::find_if(_timers.begin(), _timers.end(),
                                   [token](const Timer& t) { return t.token == token; });
            // The entry goes before the step runs, because the step may call `later()` itself and
            // change the list.
            if (it != _timers.end()) _timers.erase(it);
            (this->*step)();
        },
        delayMs);
    _timers.push_back({token, id, model::GameSession::sharedClock()->serial()});
}

bool Keeper::topKeeper() const {
    // The keeper AI's area tells which end he keeps; without one, his facing does.
    return catchableArea ? catchableArea->y == 0 : _upV > 0;
}

void Keeper::initKeeper(double x, double y, double angle) {
    init(x, y);
    // An angle of 0 gives -1, a keeper facing up the screen from the bottom goal; an angle of pi
    // gives +1, the top keeper.
    _upV = -std::cos(angle);
    _initialAngle = angle;
    rotate(angle);
}

void Keeper::resetRotation() {
    if (angle() != _initialAngle) rotate(_initialAngle);
}

bool Keeper::hasJustBounced() const {
    // The flag is needed besides the time: `_bounceTs` starts at 0, which alone would read as a
    // parry during the first second of match time.
    return _bounced && matchNow() - _bounceTs < BOUNCE_TIMEOUT;
}

// More than a query: once the base class reports the shot as over, a clip still on "shoot" is sent
// back to idle. `able(CATCH)` and `collided()` therefore can change the label and the box too.
bool Keeper::checkHasJustShooted() {
    bool r = Player::checkHasJustShooted();
    if (!r && clip().onLabel(SHOOT)) idle();
    return r;
}

void Keeper::collided(physic::ICollisionCallback& other) {
    Player::collided(other);
    auto* b = dynamic_cast<Ball*>(&other);
    // Goes on only for a live ball lower than the keeper, and not while he is frozen. The `drop`
    // test also keeps him from catching his own release.
    if (!b || !b->drop || params().frost || !(b->height() < _keeperData->height())) return;
    if (b->body().velocity().Length() < MIN_SHOOT_VELOCITY) {
        // The keeper's own position is tested, not the ball's. Without an area he catches wherever
        // he stands.
        if (catchableArea && !catchableArea->contains(position().x, position().y)) {
            Player* c = b->ballController();
            hit(c ? c->asFieldPlayer() : nullptr);
        } else {
            b->clearVelocity();
            if (able(CATCH)) setState(CATCH);
        }
    } else if (!checkHasJustShooted() && !hasJustBounced()) {
        // The time is stamped before the parry, so further contacts during the next 1000 ms do not
        // push the ball again.
        _bounceTs = matchNow();
        _bounced = true;
        bounceBall();
    }
}

void Keeper::bounceBall() {
    parry(MatchSounds::BOUNCE_FLOOR);
}

void Keeper::parry(const char* sound) {
    bool soft = MatchRandom::seeded(Draw::PARRY) < SOFT_PARRY_CHANCE;
    // A speed of 1000 gives a force of 60000; the cap of 125000 is reached at a speed of about
    // 2083.
    double f = kw::KwMath::min(MAX_PARRY_FORCE, _ball->body().velocity().Length() * 60);
    double fx = _ball->position().x - position().x > 0 ? f : -f;
    // The ball goes back up the pitch, towards positive y for the top keeper. Along the pitch a
    // soft parry has the same force as sideways, and the others have twice that.
    double fy = (soft ? f : 2 * f) * (topKeeper() ? 1 : -1);
    _ball->setForce(fx, fy);
    MatchSounds::play(sound, 1);
}

bool Keeper::winsHit() {
    double u = MatchRandom::seeded(Draw::CLEARANCE_HIT);
    // The threshold rises from 0.5 for a stat of 0 to 1 for a stat of 1; a stat of 0.4 gives 0.7.
    return u < 0.5 + 0.5 * model::KeeperData::getDiveForceStat(_keeperData->diveForce());
}

// A lost draw changes nothing and the ball stays in play. `fp` is null when nobody, or someone
// other than a field player, controls the ball.
void Keeper::hit(FieldPlayer* fp) {
    if (winsHit()) {
        if (fp) fp->setTackled(nullptr);
        clearBall(nullptr, HIT_CLEARANCE_DELAY);
    }
}

void Keeper::clearBall(FieldPlayer* toPass, int shootTimeout) {
    // The label test stops a second clearance from starting, and from scheduling more timers,
    // while a release is under way.
    if (_remoteControlled || clip().onLabel(SHOOT) || !_ball) return;
    _ball->clearVelocity();
    _ball->drop = false;
    _ball->setVisible(false);
    sC()->clear();
    setState(SHOOT);
    // Skips the wind-up, so the clip starts at its release pose. This has to follow `setState()`,
    // which sends the clip to the start of the label.
    clip().setCurrentFrame(RELEASE_FRAME);
    if (toPass) {
        sC()->passTo(toPass, ShootController::CROSS);
        later(&Keeper::droppedBall, DROP_DELAY);
    } else {
        const math::Vector2D& p = position();
        sC()->startShoot(p.x, p.y);
        double u = MatchRandom::seeded(Draw::PUNT_TARGET);
        // The punt's aim is spread across the width of the area: x 100, width 400 and a draw of
        // 0.25 give 200. The draw is made even without an area, when the keeper's own x is used.
        double x = catchableArea ? catchableArea->x + u * catchableArea->width : p.x;
        sC()->endShoot(x, topKeeper() ? PUNT_REACH : -PUNT_REACH);
        sC()->setForces(PUNT_FORCE, 0, PUNT_LIFT);
    }
    later(&Keeper::endShoot, shootTimeout);
}

// The throw of a held ball. It is released after 550 ms and playable 500 ms later, so 1050 ms
// after the call.
void Keeper::shoot() {
    if (!_ball) return;
    _ball->drop = false;
    _ball->setBallController(this);
    _ball->setVisible(false);
    setState(SHOOT);
    later(&Keeper::endShoot, THROW_DELAY);
}

// The release itself: the ball is shown and freed from the keeper, but it stays out of play until
// `droppedBall()` runs.
void Keeper::endShoot() {
    if (!_ball) return;
    _ball->setVisible(true);
    _ball->setBallController(nullptr);
    later(&Keeper::droppedBall, DROP_DELAY);
    _shootedTs = matchNow();
    sC()->shoot(RELEASE_FORCE, RELEASE_LIFT);
}

void Keeper::droppedBall() {
    if (!_ball) return;
    _ball->setVisible(true);
    _ball->drop = true;
    idle();
}

void Keeper::dive(int direction) {
    // Set only when no dive is being timed, so calling this on every frame of a dive does not
    // prolong it.
    if (_diveTs < 0) _diveTs = matchNow();
    updateCollidable(_diveBox.get());
    clip().setFrameRate(0.1);
    const char* label = direction == DIVE_LEFT ? LEFT : direction == DIVE_RIGHT ? RIGHT : MIDDLE;
    if (!clip().onLabel(label)) clip().gotoLabelAndPlay(label, false);
}

// Also ends the dive: once 600 ms have passed it resets the start time, which lets the next
// `dive()` start a new count.
bool Keeper::isDiving() {
    if (_diveTs > 0 && matchNow() - _diveTs < DIVE_TIEMOUT) return true;
    _diveTs = -1;
    return false;
}

void Keeper::idle() {
    updateCollidable(_idleBox);
    if (!clip().onLabel(IDLE)) {
        clip().setFrameRate(0.2);
        clip().gotoLabelAndPlay(IDLE, true);
    }
}

double Keeper::getRunForce() const {
    double s = _keeperData->speed();
    const math::Vector2D& v = body().velocity();
    // At angle 0 the keeper faces up, so positive y leads back to his goal. Running mainly that
    // way is 20% stronger: a speed of 100 gives 120.
    bool towardGoal = angle() == 0 ? v.y > 0 : v.y < 0;
    return std::fabs(v.y) > std::fabs(v.x) && towardGoal ? 1.2 * s : s;
}

void Keeper::run() {
    updateCollidable(_idleBox);
    const math::Vector2D& v = body().velocity();
    const char* label;
    if (std::fabs(v.y) <= std::fabs(v.x))
        label = H_RUNNING;
    else if ((v.y < 0 && _upV < 0) || (v.y > 0 && _upV >= 0))
        label = V_RUNNING;
    else
        label = V_RUNNING2;
    if (!clip().onLabel(label)) {
        setFrameRate(_keeperData->speed(), FieldPlayer::RUN_FORCE);
        clip().gotoLabelAndPlay(label, true);
    }
}

bool Keeper::able(std::string_view action) {
    if (action == "dive") return !hasJustBounced() && !isDiving() && !clip().onLabel(SHOOT);
    // The catch gate looks for the "grab" label, which no keeper clip has.
    if (action == CATCH) return !checkHasJustShooted() && !clip().onLabel(GRAB) && !clip().onLabel(LOSE);
    if (action == GRAB) return clip().onLabel(CATCH);
    if (action == SHOOT || action == "run" || action == IDLE) return !clip().onLabel(SHOOT);
    // Unknown actions are refused.
    return false;
}

// Starts an action and answers whether it began. An action already showing on the clip answers
// false and is not restarted, except for dives, which answer true each time. "run" and "idle" are
// not handled here; they have their own methods.
bool Keeper::setState(std::string_view action) {
    bool dive = action == MIDDLE || action == LEFT || action == RIGHT;
    // Dives stay open to local calls even while the peer leads.
    if (_remoteControlled && !dive) return false;
    if (action == MIDDLE) {
        // The qualified name is required, because the local `dive` hides the method.
        Keeper::dive(DIVE_MIDDLE);
        return true;
    }
    if (action == LEFT) {
        Keeper::dive(DIVE_LEFT);
        return true;
    }
    if (action == RIGHT) {
        Keeper::dive(DIVE_RIGHT);
        return true;
    }
    if (action == SHOOT && !clip().onLabel(SHOOT)) {
        clip().gotoLabelAndPlay(SHOOT, false);
        return true;
    }
    if (action == CATCH && !clip().onLabel(CATCH)) {
        // Catching takes the ball out of play and makes the keeper its controller, so contacts
        // with it are ignored until a release raises `drop` again.
        if (_ball) {
            _ball->setVisible(false);
            _ball->drop = false;
            _ball->setBallController(this);
        }
        clip().gotoLabelAndPlay(CATCH, false);
        return true;
    }
    if (action == GRAB && !clip().onLabel(POSSESS)) {
        clip().gotoLabelAndPlay(POSSESS, true);
        return true;
    }
    if (action == LOSE && !clip().onLabel(LOSE)) {
        clip().gotoLabelAndPlay(LOSE, false);
        return true;
    }
    return false;
}

void Keeper::setDestination(double x, double y, double forceX, double forceY, double friction) {
    // While the peer leads, local calls must not replace the destination it sent.
    if (_remoteControlled) return;
    physic::WorldObject::setDestination(x, y, forceX, forceY, friction);
    _remoteForce.set(forceX, forceY);
}

void Keeper::advanceTime(double time) {
    if (disposed()) return;
    // Returns before the base update, so a frozen keeper neither moves nor animates.
    if (params().frost) {
        clip().setFrameRate(0);
        return;
    }
    // The force came as a 32-bit float: it is the base speed when it is that speed in floats.
    bool baseWalk = static_cast<float>(_remoteForce.x) == static_cast<float>(_keeperData->speed());
    if (_remoteControlled && baseWalk && !std::isnan(_remotePosition.x)) {
        // The flag is lowered for this one call, since `setDestination()` does nothing while it is
        // up.
        _remoteControlled = false;
        setDestination(_remotePosition.x, _remotePosition.y, _remoteForce.x, _remoteForce.y, 0.5);
        _remoteControlled = true;
    }
    Player::advanceTime(time);
}

// Writes three ints, four floats and two booleans: 12 + 16 + 2 = 30 bytes, which is `RECORD_SIZE`.
// The order must match the reads in `updatePhysic()`.
void Keeper::recordPhysic(physic::ByteBuffer& bytes) {
    const physic::Body& b = body();
    bytes.writeInt(math::truncateToInt32(b.x));
    bytes.writeInt(math::truncateToInt32(b.y));
    bytes.writeInt(clip().currentFrame());
    bytes.writeFloat(math::toFloat32(std::isnan(_remoteForce.x) ? 0 : _remoteForce.x));
    bytes.writeFloat(math::toFloat32(std::isnan(_remoteForce.y) ? 0 : _remoteForce.y));
    bytes.writeFloat(math::toFloat32(destination().x));
    bytes.writeFloat(math::toFloat32(destination().y));
    bytes.writeBoolean(_ball && _ball->drop);
    bytes.writeBoolean(_ball && _ball->ballController() == this);
    // Each record carries only a force set since the previous one; without a new
    // `setDestination()` the next one sends 0.
    _remoteForce.set(0, 0);
}

void Keeper::updatePhysic(physic::ByteBuffer& bytes, uint32_t) {
    if (!NetworkLimits::take(bytes, RECORD_SIZE)) return;
    // The position is read only to move past it; the keeper follows the destination and force
    // instead. All fields are read before the checks below, so a rejected record is still consumed
    // whole.
    bytes.readInt();
    bytes.readInt();
    int32_t frame = bytes.readInt();
    double fx = bytes.readFloat();
    double fy = bytes.readFloat();
    double dx = bytes.readFloat();
    double dy = bytes.readFloat();
    bool droppable = bytes.readBoolean();
    bool holds = bytes.readBoolean();
    // "No destination" comes as an x of NaN; anything else must be a place on or near the pitch.
    if (!_ball) return;
    bool none = std::isnan(dx);
    if (!none && !NetworkLimits::place(dx, dy, _ball->fieldW, _ball->fieldH)) return;
    if (!NetworkLimits::force(fx) || !NetworkLimits::force(fy)) return;
    // Nothing is stored until both checks have passed, so a rejected record leaves the last
    // accepted force and destination in place.
    _remoteForce.set(fx, fy);
    if (none)
        _remotePosition.set(NaN, NaN);
    else
        _remotePosition.set(dx, dy);
    _remoteControlled = _ball->remoteControlled();
    // The peer's ball is live again after a record that was followed: local control resumes, with
    // the ball freed and put into play on this side as well.
    if (_remoteWasPossessing && droppable) {
        _ball->setBallController(nullptr);
        droppedBall();
        _remoteWasPossessing = false;
        _remoteControlled = false;
        return;
    }
    if (!_remoteControlled) return;
    _remoteWasPossessing = true;
    if (holds) _ball->setBallController(this);
    if (!droppable) {
        _ball->drop = false;
        _ball->setVisible(false);
    }
    if (frame < 0 || frame > clip().totalFrames()) return;
    std::string_view label = clip().indexToLabel(frame);
    // Only a change of label is applied. Within the same label the local clip plays on, so a
    // slightly different frame from the peer does not make it jump.
    if (label.empty() || label == clip().currentLabel()) return;
    // These actions play once; the others, such as idle, running and holding, loop.
    bool once = label == SHOOT || label == CATCH || label == MIDDLE || label == LEFT || label == RIGHT ||
                label == LOSE;
    clip().gotoLabelAndPlay(label, !once);
}

void Keeper::resetPhysic() {
    _remoteForce.set(0, 0);
}

void Keeper::dispose() {
    // Timers go first, so no delayed step can reach a disposed keeper. The destructor then finds
    // an empty list.
    cancelTimers();
    Player::dispose();
    _idleBox = nullptr;
}

}  // namespace gameplay
