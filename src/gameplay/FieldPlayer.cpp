/*
 * Turns run directions, ball and player contacts, shots and network reports into one footballer's
 * movement and clip. Contacts come in through collided, which sorts them by kind, while
 * advanceTime steps the motion and lets expired states lapse. The clip label and the match-clock
 * stamps together hold the state: a slide, a knock-down or a push lasts while its stamp is young
 * enough, and -1 means none. The check methods therefore also change state, since they clear what
 * has run out. Directions become forces as (cos a, -sin a), because y grows down the pitch while
 * angles turn the other way.
 */
#include "gameplay/FieldPlayer.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/MatchTime.h"
#include "gameplay/NetworkLimits.h"
#include "gameplay/ShootController.h"
#include "gameplay/token/Booster.h"
#include "kw/utils/KwMath.h"
#include "math/Truncate.h"
#include "model/GameData.h"
#include "model/PlayerData.h"

namespace gameplay {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double PI = 3.141592653589793;
constexpr double STILL_SPEED = 0.5;  // units per second: slower counts as standing
constexpr double FRAME_MS = 1000.0 / 60;
}  // namespace

// Reads everything that depends on the view's size before the base class takes the view over. The
// control box gets three times the standard box's dimensions; the tackle box is as wide as the
// standard one, three times as high and shifted by -0.75 body heights, so a body height of 40
// shifts it by -30.
FieldPlayer::Parts FieldPlayer::prepare(const FigureView& view, const model::PlayerData& pData,
                                        bool zombieOrRobot) {
    Parts p;
    p.data = pData.filter();
    p.params = std::make_unique<PlayerParams>(*p.data, zombieOrRobot);
    double bw = view.bodyWidth(), bh = view.bodyHeight();
    double x = view.x(), y = view.y();
    p.standard = std::make_unique<physic::Box>(x, y, bw / 2, bh / 2);
    p.control = std::make_unique<physic::Box>(x, y, 1.5 * bw, 1.5 * bh);
    p.tackle = std::make_unique<physic::Box>(x, y, bw / 2, 1.5 * bh, 0, -0.75 * bh);
    std::string name = p.data->name();
    // A name containing "player" is not passed on, so the name handed to the base class stays
    // empty.
    if (name.find("player") == std::string::npos) p.name = name;
    p.star = model::GameData::isContractPlayer(*p.data);
    return p;
}

// The private constructor takes the pointers by rvalue reference, so std::move here empties
// nothing yet and prepare can still read *viewMc, whatever order the arguments are evaluated in.
// Taking them by value there would break this.
FieldPlayer::FieldPlayer(int id, std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow, Ball* ball,
                         std::unique_ptr<ShootController> sc, const model::PlayerData& pData,
                         bool zombieOrRobot)
    : FieldPlayer(id, std::move(viewMc), std::move(shadow), ball, std::move(sc),
                  prepare(*viewMc, pData, zombieOrRobot)) {}

FieldPlayer::FieldPlayer(int id, std::unique_ptr<FigureView>&& viewMc, std::unique_ptr<View>&& shadow,
                         Ball* ball, std::unique_ptr<ShootController>&& sc, Parts parts)
    : Player(std::move(viewMc), std::move(shadow), ball, std::move(sc), std::move(parts.params), MASS,
             FRICTION, std::move(parts.standard), parts.name, parts.star),
      target(NaN, NaN),
      _tackleBox(std::move(parts.tackle)),
      _id(id),
      _pData(std::move(parts.data)),
      _bounceNormal(0, 0),
      _footPos(0, 0),
      _controlBox(std::move(parts.control)),
      _remoteForce(NaN, NaN) {
    _defaultBox = &box();
    setFrameRate(_pData->speed(), RUN_FORCE);
}

// Defined here because the header only forward-declares PlayerData, and the unique_ptr needs the
// complete type to delete it.
FieldPlayer::~FieldPlayer() = default;

const model::BasePlayerData* FieldPlayer::data() const {
    return _pData.get();
}

// Keeps the rate between 3 and 15 frames per second and hands the clip its reciprocal, the seconds
// per frame. A force of 700 against 1400 gives 7.5 frames per second, or about 0.133.
void FieldPlayer::setFrameRate(double force, double maxForce) {
    double fps = kw::KwMath::max(3, kw::KwMath::min(force / maxForce * 15, 15));
    clip().setFrameRate(1 / fps);
}

void FieldPlayer::init(double x, double y) {
    Player::init(x, y);
    setState(RUNNING);
}

// The friction argument is ignored, as runStep applies RUN_FRICTION. A player on the ball runs
// with his separate runOwned force.
void FieldPlayer::setForce(double x, double y, double) {
    setForceWithPower(x, y, _ball && _ball->ballController() == this ? params().runOwned : params().run);
}

// Gate for locally given runs: a player who slides, lies down, has just shot or follows a peer
// takes no new force. Remote movement calls runStep directly and so is not stopped here.
void FieldPlayer::setForceWithPower(double x, double y, double iforce) {
    if (checkTackling() || checkTackled() || checkHasJustShooted() || isRemoteControlled()) return;
    runStep(x * iforce, y * iforce);
}

void FieldPlayer::runStep(double fx, double fy) {
    // Kept for recordPhysic, which sends it to the peer and then zeroes it.
    force.set(fx, fy);
    internalSetForce(fx, fy, RUN_FRICTION);
    double s = speed();
    FrameTimeline& c = clip();
    if (s > STILL_SPEED) {
        if (!checkTackling() && !checkHasJustShooted()) {
            // The label is compared first so that a clip already running is not restarted on every
            // step.
            if (c.currentLabel() != _behavior) c.gotoLabelAndPlay(_behavior, true);
            setFrameRate(s * 3.5, RUN_FORCE);
        }
    } else if (!c.onLabel(IDLE) && !checkTackling()) {
        c.gotoLabelAndPlay(IDLE, true);
    }
}

// Calls the WorldObject version on purpose: this class's own setForce would scale the force again
// and refuse it during a slide. A heading of PI / 2, straight up the pitch, gives a turn of 0.
void FieldPlayer::internalSetForce(double x, double y, double friction) {
    physic::WorldObject::setForce(x, y, friction);
    currentAngle = body().direction();
    rotate(PI / 2 - currentAngle);
}

void FieldPlayer::advanceTime(double time) {
    if (disposed()) return;
    // A frozen player leaves before the base step, so he neither moves nor lets his stamps run out
    // here.
    if (params().frost) {
        clip().setFrameRate(0);
        return;
    }
    // Once the reported place is reached, a NaN force makes isRemoteControlled false, which ends
    // the pursuit until another report arrives. A figure that is down or crouching is not run.
    if (isRemoteControlled() && !clip().onLabel(CROUCH) && !clip().onLabel(DOWN)) {
        if (reachedPosition(_remotePosition))
            _remoteForce.x = NaN;
        else
            runStep(_remoteForce.x, _remoteForce.y);
    }
    Player::advanceTime(time);
    // Takes back the wide control box or the tackle box once he neither has the ball nor slides.
    if (_ball && _ball->ballController() != this && !checkTackling()) updateCollidable(_defaultBox);
    if (checkHasJustShooted()) {
        rotate(angle() - 0.01);
    } else if (!checkTackling() && !checkTackled() && !clip().onLabel(CROUCH) && !clip().onLabel(DOWN) &&
               speed() <= STILL_SPEED && !clip().onLabel(IDLE)) {
        clip().gotoLabelAndPlay(IDLE, true);
    }
    // Called for its effect, not its result: it moves the clip from down to crouch and clears an
    // expired stamp.
    checkTackled();
    _collidedPlayer = false;
    runSpark += ballImpulse / 2 - 0.5;
}

void FieldPlayer::collided(physic::ICollisionCallback& other) {
    // A token is no contact of the collision pass: running over it only collects it.
    if (auto* token = dynamic_cast<Booster*>(&other)) {
        token->activate(this);
        return;
    }
    Player::collided(other);
    if (auto* fp = dynamic_cast<FieldPlayer*>(&other)) {
        collidedWithPlayer(*fp);
    } else if (auto* b = dynamic_cast<Ball*>(&other)) {
        collidedWithBall(*b);
    }
}

// The side handled first leaves a note with its position; the other side finds it under the same
// clock value, uses that position instead of the present one and clears the note. A note from
// another moment does not match and is ignored.
void FieldPlayer::collidedWithPlayer(FieldPlayer& other) {
    // The checker calls both handlers of a contact back to back. Each decides its own side from where
    // the contact found the pair, so that neither side gains by being handled first.
    const int32_t now = matchNow();
    const bool second = other._contactWith == this && other._contactAt == now;
    const math::Vector2D op = second ? other._contactFrom : other.position();
    if (second) {
        other._contactWith = nullptr;
    } else {
        _contactWith = &other;
        _contactFrom = position();
        _contactAt = now;
    }
    if (other.tacklesFrom(op, *this, *_defaultBox)) {
        setTackled(&other);
        return;
    }
    if (_collidedWall) return;
    int32_t r = MatchRandom::duel(Draw::SHOVE);
    double w = _defaultBox->bounds.width;
    const math::Vector2D me = position();
    double d = me.distance(op);
    // The weaker side is moved away from the other until they stand exactly one box width apart:
    // with a width of 30 and a distance of 20 he shifts by 10. The flag then keeps him from
    // controlling the ball until his next step ends.
    if (params().strength < other.params().strength + r && d < w) {
        double a = math::Vector2D::angleBetween(op, me);
        translate(me.x + std::cos(a) * (w - d), me.y - std::sin(a) * (w - d));
        _collidedPlayer = true;
    }
}

void FieldPlayer::collidedWithBall(Ball& b) {
    if (checkTackled() || !(b.height() < zHeight()) || !b.drop) return;
    if (checkTackling()) {
        // One slide strikes the ball once, along the line of the slider's last movement;
        // checkTackling rearms this when the slide is over.
        if (!_tackledBall) {
            b.setTackled();
            double a = math::Vector2D::angleBetween(previousPos(), position());
            double f = 2 * _pData->tackleShootForce();
            b.shoot(std::cos(a) * f, -std::sin(a) * f, 0, NaN);
            _tackledBall = true;
        }
        return;
    }
    if (sC() && sC()->pendingShoot() && b.ballController() == this) {
        shoot();
        return;
    }
    Player* controller = b.ballController();
    // The ball is not taken from a team-mate, nor by a player who has just shot or pushed it, who
    // would otherwise collect his own kick at once.
    bool mateHasIt = controller && controller != this && teamates && teamates->has(controller);
    if (checkHasJustShooted() || checkJustPushed() || mateHasIt) return;
    if (b.body().velocity().Length() < CONTROL_SPEED && !_hasJustBounced && !b.checkTackled() &&
        !params().frost) {
        controlBall();
    } else if (_collisionState == BEGAN_COLLISION) {
        // A ball too fast to control may rebound, but only as the contact begins. The distance
        // test stands before the draw, so no random number is used when the ball is out of reach;
        // swapping them would change the number of draws. The ball is then moved out by the
        // remaining overlap.
        double w = _defaultBox->bounds.width;
        double d = position().distance(b.position());
        if (d < w && MatchRandom::seeded(Draw::REBOUND) < paramTackleResistance()) {
            _hasJustBounced = true;
            _bounceNormal.set(b.position().x - position().x, b.position().y - position().y);
            _bounceNormal.Normalize();
            b.bounce(_bounceNormal, REBOUND_COEF, w - d);
        }
    }
}

void FieldPlayer::noCollision() {
    Player::noCollision();
    // While this was set, a ball slowed by the rebound could not be taken within the same contact.
    _hasJustBounced = false;
}

double FieldPlayer::paramTackleResistance() const {
    return 0.8 * model::PlayerData::getStrengthStat(params().strength);
}

// Takes the ball if it is free or its holder stands farther from it, then kicks it ahead. A
// holding field player also defends by strength: 55 with a draw of 8 makes 63 and beats a
// challenger of 60. A holder who is no field player gets no such duel.
void FieldPlayer::controlBall() {
    if (_collidedPlayer || !_ball) return;
    updateCollidable(_controlBox.get());
    Player* controller = _ball->ballController();
    const math::Vector2D& bp = _ball->position();
    if (_ball->drop && (!controller || (controller != this &&
                                        controller->position().distance(bp) > position().distance(bp)))) {
        if (FieldPlayer* fp = controller ? controller->asFieldPlayer() : nullptr) {
            int32_t r = MatchRandom::duel(Draw::CONTROL);
            if (fp->params().strength + r > params().strength) return;
        }
        MatchSounds::play(MatchSounds::BOUNCE_FLOOR, 0.2);
        _ball->setBallController(this);
    }
    if (_ball->ballController() != this || !_pushBallOnControl) return;
    // A figure that was never turned faces up the pitch.
    double turn = std::isnan(angle()) ? 0 : angle();
    // The aim is a point two figure heights in front of him, turned with him. Stopping the ball
    // first makes each touch start from rest, so touches do not add up to a runaway ball.
    _footPos.set(0, -2 * height);
    _footPos.rotateVector(turn);
    _footPos.add(position());
    double a = math::Vector2D::angleBetween(_ball->position(), _footPos);
    _ball->clearVelocity();
    double k = movedByUser ? ballImpulse : 1;
    _ball->setForce(std::cos(a) * params().control * k, -std::sin(a) * params().control * k);
}

// A set stamp makes further knocks count for nothing but the contact flag, so a man who is down is
// not held there longer. A strength of 50 against 45 with a draw of 3 (48) suffers only a light
// knock, unless the cause is robotic. A zombie's hit goes to beat and sets no stamp here.
void FieldPlayer::setTackled(FieldPlayer* cause) {
    if (isRemoteControlled()) return;
    if (_tackledTs < 0) {
        int32_t r = MatchRandom::duel(Draw::KNOCK);
        bool severe = !cause || cause->params().strength + r >= params().strength;
        if (cause && cause->isZombie()) {
            cause->beat(*this);
        } else {
            injury_time =
                severe || (cause && cause->pData().robotic()) ? FALLEN_TIMEOUT : LIGHT_KNOCK_TIMEOUT;
            _tackledTs = matchNow();
        }
    }
    _collidedPlayer = true;
}

// True only during a full knock-down: down up to 2025 ms, crouching until 2250, so 2100 ms shows
// the crouch. A light knock returns false and leaves him free to play, yet its stamp shields him
// from new knocks for 1000 ms.
bool FieldPlayer::checkTackled() {
    if (_tackledTs < 0 || isRemoteControlled()) return false;
    int32_t e = matchNow() - _tackledTs;
    if (injury_time == FALLEN_TIMEOUT) {
        if (e < FALLEN_TIMEOUT) {
            clip().gotoLabelAndPlay(e > CROUCH_FROM ? CROUCH : DOWN, false);
            return true;
        }
    } else if (injury_time == LIGHT_KNOCK_TIMEOUT) {
        if (e > LIGHT_KNOCK_TIMEOUT) _tackledTs = -1;
        return false;
    }
    _tackledTs = -1;
    return false;
}

bool FieldPlayer::tackles(FieldPlayer& other, physic::Box& otherBox) {
    return tacklesFrom(position(), other, otherBox);
}

// At body scale 1 he must be sliding to knock someone down. At another scale touching is enough,
// but team-mates are spared. The reach grows with the scale: a radius of 20 at 1.5 gives 30.
bool FieldPlayer::tacklesFrom(const math::Vector2D& from, FieldPlayer& other, physic::Box& otherBox) {
    double b = params().body;
    if (b == 1 && !checkTackling()) return false;
    if (b != 1 && teamates && teamates->has(&other)) return false;
    if (from.distance(other.position()) < otherBox.radius() * b) {
        if (b > 1 && !other.checkTackled()) MatchSounds::play(MatchSounds::TACKLE, 1);
        return true;
    }
    return false;
}

// Refused while the ball is too fast or too high. The label and the stamp must both be set, since
// checkTackling needs the two together. The slide starts from rest and goes through
// internalSetForce, because setForce refuses a sliding player.
void FieldPlayer::tackle(double x, double y) {
    if (!_ball) return;
    if (checkTackling() || checkTackled() || checkHasJustShooted()) return;
    if (_ball->body().velocity().Length() >= TACKLE_SPEED || !(_ball->height() < zHeight())) return;
    MatchSounds::play(MatchSounds::TACKLE, 1);
    _ball->clearVelocity();
    updateCollidable(_tackleBox.get());
    clip().setFrameRate(1.0 / 30);
    clip().gotoLabelAndPlay(TACKLING, false);
    _tackleTs = matchNow();
    _tackledBall = false;
    clearVelocity();
    double f = bendTackle();
    internalSetForce(x * f, y * f, TACKLE_FRICTION);
}

// The fixed part narrows the gap between players: a tackle force of 3000 gives about 4667, and
// 6000 gives about 6667.
double FieldPlayer::bendTackle() const {
    return 2667 + 0.6666 * _pData->tackleForce();
}

// Harder shooters bend the ball less: a shoot force of 250000 gives 15.
double FieldPlayer::curveForce() const {
    return 25 - _pData->shootForce() / 25000;
}

// A local slide ends by the clock even if the clip still shows it; a remote one lasts as long as
// its label.
bool FieldPlayer::checkTackling() {
    if (clip().onLabel(TACKLING) && (isRemoteControlled() || matchNow() - _tackleTs < TACKLE_TIMEOUT))
        return true;
    _tackledBall = false;
    _tackleTs = -1;
    return false;
}

void FieldPlayer::pushBall(double a) {
    if (!_ball || _ball->ballController() != this) return;
    _ball->shoot(std::cos(a) * PUSH_BALL_FORCE, -std::sin(a) * PUSH_BALL_FORCE, 0, NaN);
    _pushedTs = matchNow();
    _ball->setBallController(nullptr);
}

bool FieldPlayer::checkJustPushed() {
    if (_pushedTs > 0 && matchNow() - _pushedTs < PUSH_BALL_TIMEOUT) return true;
    _pushedTs = -1;
    return false;
}

// Being tackled or sliding discards the pending shot. Not having the ball keeps it, so that
// collidedWithBall can try again on a later contact.
void FieldPlayer::shoot() {
    if (!sC() || !_ball) return;
    if (checkTackled() || checkTackling()) {
        sC()->clear();
        return;
    }
    if (_ball->ballController() != this || _ball->checkTackled()) return;
    clip().setFrameRate(1.0 / 30);
    clip().gotoLabelAndPlay(SHOOTING, false);
    _shootedTs = _touchTs = matchNow();
    // A ball already above a third of his reach gets no extra lift: with a reach of 9, a ball at 4
    // is struck with 0.
    sC()->shoot(params().shoot, _ball->height() > zHeight() / 3 ? 0 : _pData->shootZForce());
    currentAngle = sC()->currentAngle();
    rotate(PI / 2 - currentAngle);
    sC()->clear();
}

// Running and glory only choose the clip that runStep plays while he moves; lose takes effect at
// once. Other names change nothing and still return true.
bool FieldPlayer::setState(std::string_view action) {
    if (action == RUNNING || action == GLORY)
        _behavior = std::string(action);
    else if (action == LOSE)
        clip().gotoLabelAndStop(LOSE);
    return true;
}

// A tie keeps the earlier candidate, so when nobody has shot yet the answer is this player.
FieldPlayer* FieldPlayer::ballController() {
    FieldPlayer* best = this;
    if (!teamates) return best;
    for (Player* p : *teamates) {
        FieldPlayer* fp = p->asFieldPlayer();
        if (fp && fp != this && fp->_touchTs > best->_touchTs) best = fp;
    }
    return best;
}

// The flag alone is not enough: it starts true, and only a force that is neither NaN nor zero puts
// the player under the peer's control.
bool FieldPlayer::isRemoteControlled() const {
    return remoteControlled && !std::isnan(_remoteForce.x) && !(_remoteForce.x == 0 && _remoteForce.y == 0);
}

// Five 4-byte fields and one byte make the 21 of RECORD_SIZE, and updatePhysic must read them in
// this order. Positions lose their fraction, so 12.7 is sent as 12.
void FieldPlayer::recordPhysic(physic::ByteBuffer& bytes) {
    const physic::Body& b = body();
    bytes.writeInt(math::truncateToInt32(b.x));
    bytes.writeInt(math::truncateToInt32(b.y));
    bytes.writeInt(clip().currentFrame());
    bytes.writeFloat(math::toFloat32(force.x));
    bytes.writeFloat(math::toFloat32(force.y));
    bytes.writeBoolean(_ball && _ball->ballController() == this);
    force.set(0, 0);
}

void FieldPlayer::updatePhysic(physic::ByteBuffer& bytes, uint32_t deltaTs) {
    if (!NetworkLimits::take(bytes, RECORD_SIZE)) return;
    double x = bytes.readInt();
    double y = bytes.readInt();
    int32_t frame = bytes.readInt();
    double fx = bytes.readFloat();
    double fy = bytes.readFloat();
    bool holds = bytes.readBoolean();
    bool placed = _ball ? NetworkLimits::place(x, y, _ball->fieldW, _ball->fieldH)
                        : NetworkLimits::coordinate(x) && NetworkLimits::coordinate(y);
    if (!placed || !NetworkLimits::force(fx) || !NetworkLimits::force(fy)) return;
    // An unsigned span past half the range is a stamp that went backwards.
    if (static_cast<int32_t>(deltaTs) < 0) return;
    _remoteForce.set(fx, fy);
    if (!remoteControlled) return;

    // The report is as old as deltaTs, so it is played forward in 60 Hz steps: 90 ms gives 5. The
    // cap is applied before the cast and bounds the work one record can cause.
    double steps = std::trunc(static_cast<double>(deltaTs) / FRAME_MS);
    int n = steps > NetworkLimits::MAX_STEPS ? NetworkLimits::MAX_STEPS : static_cast<int>(steps);
    // The player's own body serves for the prediction: his shown state is saved, the body runs
    // ahead from the reported place, the end point becomes the target, and the saved state is put
    // back. He then runs there instead of jumping.
    record(_remoteO);
    body().set(x, y);
    _remotePosition.set(NaN, NaN);
    for (int i = 0; i < n; ++i) advanceTime(0);
    _remotePosition.set(body().x, body().y);
    forward(_remoteO);

    const math::Vector2D& p = position();
    double a = math::Vector2D::angleBetween(p, _remotePosition);
    double d = p.distance(_remotePosition);
    // The farther behind he is, the faster he runs: 100 units add half, and from 200 on the force
    // is doubled.
    double s = (holds ? params().runOwned : params().run) * (1 + kw::KwMath::min(d / 200, 1));
    _remoteForce.set(std::cos(a) * s, -std::sin(a) * s);

    if (frame < 0 || frame > clip().totalFrames()) return;
    std::string_view label = clip().indexToLabel(frame);
    if (label.empty() || label == clip().currentLabel()) return;
    // Falls play once and the other clips loop, while a slide goes through tackle so that its box,
    // stamp and force are set as well.
    if (label == CROUCH || label == DOWN)
        clip().gotoLabelAndPlay(label, false);
    else if (label == TACKLING)
        tackle(std::cos(a), -std::sin(a));
    else
        clip().gotoLabelAndPlay(label, true);
}

// Ends the pursuit of the last report but leaves the flag on, so the next report is followed
// again.
void FieldPlayer::resetPhysic() {
    _remoteForce.set(NaN, NaN);
    _remotePosition.set(NaN, NaN);
    remoteControlled = true;
}

void FieldPlayer::applyGiantScale(double b) {
    figure().setScale(b, b);
    // The shadow's height grows faster than the figure: at 1.5 it is scaled 1.5 by 1.65.
    if (View* s = shadowView()) s->setScale(b, 1 + (b - 1) * 1.3);
}

void FieldPlayer::record(physic::DisplayStatus& status) {
    if (disposed()) return;
    Player::record(status);
    applyGiantScale(params().body);
}

void FieldPlayer::forward(const physic::DisplayStatus& status) {
    if (disposed()) return;
    Player::forward(status);
    // Uses the recorded scale, not the current body parameter, so the figure shows the size it had
    // when recorded.
    applyGiantScale(status.scaleX);
}

void FieldPlayer::dispose() {
    target.set(NaN, NaN);
    Player::dispose();
    // From here on standardCObject returns null, and the contact handlers, which read this box,
    // must no longer be called.
    _defaultBox = nullptr;
}

}  // namespace gameplay
