/*
 * Turns the taps and drags of two on-screen sticks into steering, selection, passes, shots and
 * tackles for the selected player. Stick events arrive between frames and act at once or fill the
 * shared ShootController, whose contents are copied into the player's own controller before it is
 * cleared. The frame update then reads the move stick, lets the AIs run everyone the user is not
 * steering, and keeps the pressing state from one frame to the next. Stick coordinates are rotated
 * by the ground's rotation before they are used as directions on the pitch.
 */
#include "gameplay/WiredTeam.h"

#include <cmath>
#include <limits>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "model/BasePlayerData.h"
#include "model/PlayerData.h"
#include "platform/display/Point.h"
#include "platform/stage/NativeStage.h"
#include "view/AssetsManager.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/ShootStick.h"

namespace gameplay {

namespace {
// Stands for "no drag length". NaN fails every ordering comparison, so passAlong tests for it with
// isnan.
constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

// Factor that makes drag lengths comparable between screens: at twice the reference density it is
// 0.5, so a drag of 60 counts as 30. Without a stage or a known density it is 1.
double dpiScale() {
    double dpi = platform::NativeStage::exists() ? platform::NativeStage::instance().capabilities().dpi : 0;
    return dpi > 0 ? WiredTeam::REFERENCE_DPI / dpi : 1;
}
}  // namespace

WiredTeam::WiredTeam(unsigned field, Ground& ground, std::string playerMcName, int playerCount,
                     physic::CollisionChecker& collisionChecker, std::string formationId,
                     std::vector<const model::PlayerData*> playerDatas, const model::KeeperData& keeperData,
                     view::ControlGUI& controlGui, ITeamAI* ai)
    : Team(Kind{false}, field, ground, std::move(playerMcName), playerCount, collisionChecker,
           std::move(formationId), std::move(playerDatas), keeperData, true, ai),
      _gui(&controlGui) {
    // The listeners capture this, so their handles are kept for dispose() to remove them before
    // the team goes away.
    _moveTap = controlGui.moveStick()->addEventListener(view::Stick::TAP_EVENT,
                                                        [this](platform::Event& e) { onTap(e); });
    view::ShootStick& shoot = *controlGui.shootStick();
    _shootTap = shoot.addEventListener(view::ShootStick::TAP_EVENT, [this](platform::Event& e) { onTap(e); });
    _shootStarted =
        shoot.addEventListener(view::ShootStick::STARTED_EVENT, [this](platform::Event&) { onSwipeStart(); });
    _shootEnded =
        shoot.addEventListener(view::ShootStick::ENDED_EVENT, [this](platform::Event&) { onSwipeEnd(); });
    setUserShoot(std::make_unique<ShootController>(&this->ball(), 1));
    shoot.registerDispatcher(this->ball().dispatcher);
}

// The call belongs here and not in the base destructor, where a virtual call would no longer reach
// this class's dispose() and the stick listeners would stay registered.
WiredTeam::~WiredTeam() {
    dispose();
}

void WiredTeam::init() {
    Team::init();
    _pressingPrev = false;
}

// True while a drag is being prepared and nobody on this side has the ball; winning the ball ends
// the pressing even if the finger stays down.
bool WiredTeam::pressure() const {
    return userShoot() && userShoot()->prepareShoot && !possessor();
}

void WiredTeam::setAuto(bool value) {
    _auto = value;
    behavior().setHuman(!value);
    for (const auto& ai : ais()) ai->setActionOnBall(value);
}

// Screen y grows downward, so y is negated on the way into the angle and again on the way out.
// With no rotation the vector comes back unchanged; with a quarter turn (10, 0) becomes (0, -10).
// The length is kept.
math::Vector2D WiredTeam::turned(double sx, double sy) const {
    const Ground& g = const_cast<WiredTeam*>(this)->ground();
    double l = std::sqrt(sx * sx + sy * sy);
    double a = g.rotation + std::atan2(-sy, sx);
    return {l * std::cos(a), -l * std::sin(a)};
}

// Rotates first, then removes the ground's offset and scale. Unrotated, with offset (100, 50) and
// scale 2, the point (300, 250) becomes (100, 100). A scale of 0 is treated as 1 to avoid the
// division.
math::Vector2D WiredTeam::toPitch(double sx, double sy) const {
    Ground& g = const_cast<WiredTeam*>(this)->ground();
    math::Vector2D t = turned(sx, sy);
    const math::Vector2D& o = g.transformed();
    double s = g.scale != 0 ? g.scale : 1;
    return {(t.x - o.x) / s, (t.y - o.y) / s};
}

// Answers whether the user moved the selected player this frame; update() then skips that player's
// AI, which would otherwise overwrite the force set here.
bool WiredTeam::steer() {
    FieldPlayer* fp = _userPl ? _userPl->asFieldPlayer() : nullptr;
    if (!fp) return false;
    view::ControlStick& stick = *_gui->moveStick();
    if (!stick.touched || fp->checkTackled()) {
        fp->ballImpulse = 1;
        return false;
    }
    double kx = stick.stick()->x(), ky = stick.stick()->y();
    double a = ground().rotation + std::atan2(-ky, kx);
    double m = stick.stickSize > 0 ? std::sqrt(kx * kx + ky * ky) / stick.stickSize : 0;
    // The knob is placed through a sine and a cosine: twice the size may read a hair off 2.
    if (std::fabs(m - std::round(m)) < 1e-9) m = std::round(m);
    // Takes a fifth of the fraction off a pull beyond the stick's size: 1.5 becomes 1.4, and 2
    // stays 2. Without the rounding above, a value just below 2 would lose almost 0.2 and drop to
    // about 1.8.
    if (m > 1) m -= std::fmod(m, 1) / 5;
    if (m == 0) return false;
    double dx = std::cos(a), dy = -std::sin(a);
    if (m > 1)
        fp->setForceWithPower(dx, dy, fp->pData().speed() + SPRINT_POWER);
    else
        fp->setForce(dx, dy);
    fp->movedByUser = true;
    fp->ballImpulse = std::max(1.0, m);
    return true;
}

void WiredTeam::update() {
    if (players().empty()) return;
    if (_auto) {
        Team::update();
        return;
    }
    bool p = pressure();
    // While pressing, optPlayer() is not even called, so the automatic selection cannot change the
    // player in the middle of a press.
    bool s = p || optPlayer();
    if (phaseFrame(true)) return;
    _userMoveUpdated = false;
    if (s) {
        Player* c = ball().ballController();
        // After a pass, a selected receiver is not steered until someone other than the sender
        // controls the ball. The frame that ends the wait does not steer either.
        if (c && c != _passSender && _passReceiver) {
            _passReceiver = nullptr;
            _passSender = nullptr;
        } else if (_userPl != _passReceiver) {
            _userMoveUpdated = steer();
        }
    }
    // Set on every unscripted frame, false included, so that the keeper stops pressing when the
    // user does; it precedes keeperFrame(), which runs his AI.
    if (keeperAbleToPress() && keeperAI()) keeperAI()->setPress(p);
    keeperFrame();
    IPlayerAI* selected = _userPl && _userPl->asFieldPlayer() ? aiOf(_userPl->asFieldPlayer()) : nullptr;
    for (size_t i = 0; i < ais().size(); ++i) {
        prepareAI(i);
        IPlayerAI* ai = ais()[i].get();
        if (ai == selected && _userMoveUpdated) continue;
        if (p) ai->press(_userMoveUpdated ? 1 : 2);
        ai->update();
    }
    // The side has just won the ball with a pressing drag still held. The drag is dropped so that
    // it does not turn into a shot, unless the selected player has the ball and the drag is still
    // short.
    if (_userPl && _pressingPrev && possessor()) {
        if (ball().ballController() != _userPl || _gui->shootStick()->length() >= SHORT_DRAG)
            userShoot()->clear();
    }
    _pressingPrev = p;
}

// Takes the half of the team area next to the own goal. For an area 400 high that starts at 0 this
// is 0 up to but excluding 200; for one that starts at 400 it is 600 to 800 inclusive.
bool WiredTeam::inOwnQuarter(const Player& p) const {
    const platform::Rectangle& a = teamArea();
    double y = p.position().y;
    if (a.y == 0) return a.top() <= y && y < a.bottom() - a.height / 2;
    return a.top() + a.height / 2 <= y && y <= a.bottom();
}

IAgent* WiredTeam::passerAI() {
    if (!_userPl) return nullptr;
    if (FieldPlayer* fp = _userPl->asFieldPlayer()) return aiOf(fp);
    return keeperAI();
}

// The current phase gets the tap first and may consume it. With possession, a tap passes to the
// team-mate under it or leaves the choice to the AI; without possession, it selects a player or
// tackles.
void WiredTeam::onTap(platform::Event& e) {
    if (disposed() || behavior().current().recieveTouch(view::Stick::TAP_EVENT)) return;
    if (_auto || !_userPl || (_pressingPrev && _gui->pressing())) return;
    const auto* point = e.dataAs<platform::Point>();
    if (!point) return;
    userShoot()->clear();
    math::Vector2D t = toPitch(point->x, point->y);
    FieldPlayer* q = _userPl->asFieldPlayer();
    if (possessor(true)) {
        double d = 0;
        FieldPlayer* m = under(t, TAP_PASS_REACH, &d);
        if (m && d < m->height) {
            passTo(*m);
            return;
        }
        // A keeper with the ball only passes to a tapped team-mate: the rest asks a field player's AI.
        if (!q || q->checkHasJustShooted()) return;
        IPlayerAI* ai = aiOf(q);
        if (!ai) return;
        if (inOwnQuarter(*q)) {
            ai->shoot();
            return;
        }
        FieldPlayer* best = nullptr;
        double bestRisk = std::numeric_limits<double>::infinity();
        for (Player* tm : teamates()) {
            FieldPlayer* f = tm->asFieldPlayer();
            if (!f || f == q || !belongsToTeam(f)) continue;
            double risk = ai->passSteady(*f);
            // Strictly lower risk wins, so the first of equals stays. With risks 30, 12 and 12 the
            // first 12 is chosen, and the pass is made only if shootDistance() is above 12;
            // otherwise the AI shoots.
            if (risk < bestRisk) {
                best = f;
                bestRisk = risk;
            }
        }
        if (best && bestRisk < ai->shootDistance()) {
            passTo(*best);
            return;
        }
        ai->shoot();
        return;
    }
    if (FieldPlayer* m = under(t, TAP_SELECT_REACH)) {
        swapPlayer(m, MANUAL_SWAP_WEIGHT);
    } else if (resolveTap && q) {
        double a = math::Vector2D::angleBetween(q->position(), ball().position());
        q->tackle(std::cos(a), -std::sin(a));
    }
}

void WiredTeam::onSwipeStart() {
    if (_auto || disposed() || behavior().current().recieveTouch(view::ShootStick::STARTED_EVENT)) return;
    // Remembered so that onSwipeEnd() can tell a drag begun to press from one begun to shoot,
    // since possession may change in between.
    _swipeBeganPressing = possessor() == nullptr;
    const view::ShootStick& stick = *_gui->shootStick();
    math::Vector2D o = turned(stick.x(), stick.y());
    userShoot()->startShoot(o.x, o.y);
}

void WiredTeam::onSwipeEnd() {
    if (_auto || disposed()) return;
    ShootController& sc = *userShoot();
    if (behavior().current().recieveTouch(view::ShootStick::ENDED_EVENT)) {
        sc.prepareShoot = false;
        return;
    }
    if (!sc.prepareShoot) {
        sc.clear();
        return;
    }
    // The ball was won during a drag that began as pressing, so releasing it must not shoot.
    if (_swipeBeganPressing && !pressure()) {
        sc.clear();
        _swipeBeganPressing = false;
        return;
    }
    if (_gui->pressing() && pressure()) {
        sc.clear();
        _swipeBeganPressing = false;
        return;
    }
    _swipeBeganPressing = false;
    const view::ShootStick& stick = *_gui->shootStick();
    double scale = ground().scale != 0 ? ground().scale : 1;
    double len = stick.length() / scale;
    math::Vector2D d = turned(stick.dest().x, stick.dest().y);
    sc.endShoot(d.x, d.y, MAX_SWIPE * view::AssetsManager::scale);
    FieldPlayer* q = _userPl ? _userPl->asFieldPlayer() : nullptr;
    // A very short drag by the ball's holder only pushes the ball ahead in the drag's direction.
    if (len * dpiScale() < PUSH_BALL_LENGTH && q && ball().ballController() == q) {
        q->pushBall(sc.currentAngle());
        sc.clear();
        return;
    }
    if (!_userPl) return;
    sc.setForces(_userPl->data() ? _userPl->data()->shootForce() : 0, 0, LIFT_FORCE);
    if (keeper() && ball().ballController() == keeper()) {
        swapPlayer(keeper(), selectionWeight());
        // For a keeper's kick the drag length no longer rules out near team-mates in passAlong().
        len = UNSET;
        bool towardOwnGoal = teamArea().y == 0 ? sc.fireShoot().y < 0 : sc.fireShoot().y > 0;
        if (towardOwnGoal) {
            sc.clear();
            return;
        }
    }
    // Read again because the selection may just have moved to the keeper.
    q = _userPl->asFieldPlayer();
    Player* c = ball().ballController();
    if (c && !belongsToTeam(c) && q) {
        q->tackle(sc.fireShoot().x, sc.fireShoot().y);
        sc.clear();
        return;
    }
    // A team-mate lying in the drag's direction turns the shot into a pass; only when none is
    // found does the curve apply.
    if (passAlong(sc.currentAngle(), len)) return;
    sc.curve = ground().rotation + stick.curve;
    if (ShootController* own = _userPl->sC()) own->updateFromShootController(sc);
    sc.clear();
    if (ball().ballController() == _userPl) _userPl->shoot();
}

bool WiredTeam::passAlong(double angle, double len) {
    if (!_userPl) return false;
    const math::Vector2D& from = _userPl->position();
    FieldPlayer* chosen = nullptr;
    double chosenDev = 0, chosenDist = 0;
    for (FieldPlayer* tm : players()) {
        if (tm == _userPl) continue;
        // Wrapping keeps directions on either side of half a turn close: 3.1 and -3.1 differ by
        // about 0.08, not 6.2.
        double dev =
            std::fabs(math::Vector2D::wrapAngle(math::Vector2D::angleBetween(from, tm->position()) - angle));
        double dist = from.distance(tm->position());
        if (!(dev < PASS_CONE) || (!std::isnan(len) && !(dist > len))) continue;
        // A later candidate must be better in both angle and distance. One 0.2 off at distance 100
        // is kept against one 0.1 off at 150, so the order of players() can matter.
        if (!chosen || (dev < chosenDev && dist < chosenDist)) {
            chosen = tm;
            chosenDev = dev;
            chosenDist = dist;
        }
    }
    if (!chosen) return false;
    passTo(*chosen);
    return true;
}

void WiredTeam::passTo(FieldPlayer& m) {
    if (!userPl()) return;
    ShootController& sc = *userShoot();
    sc.clear();
    IAgent* ai = passerAI();
    if (ai) {
        // Called for its effect on the AI rather than its result: passType() is read right after
        // it, and clearPass() then drops the pass from the AI.
        ai->getPassWeight(m, std::numeric_limits<double>::max());
        sc.passTo(&m, ai->passType());
        ai->clearPass();
    } else {
        sc.passTo(&m);
    }
    if (keeper() && ball().ballController() == keeper()) swapPlayer(keeper(), selectionWeight());
    if (ShootController* own = _userPl->sC()) own->updateFromShootController(sc);
    sc.clear();
    // update() holds back steering on the strength of these two. For a loose ball the selected
    // field player counts as the sender.
    _passReceiver = &m;
    Player* c = ball().ballController();
    if (!c && _userPl->asFieldPlayer())
        _passSender = _userPl->asFieldPlayer();
    else
        _passSender = c ? c->asFieldPlayer() : nullptr;
    if (c == _userPl) _userPl->shoot();
}

void WiredTeam::dispose() {
    // Clearing _gui makes a second call, such as the destructor's, skip the sticks. If the
    // controls were disposed first, their sticks are not touched.
    if (_gui) {
        if (!_gui->isDisposed()) {
            _gui->moveStick()->removeEventListener(_moveTap);
            if (view::ShootStick* shoot = _gui->shootStick()) {
                shoot->removeEventListener(_shootTap);
                shoot->removeEventListener(_shootStarted);
                shoot->removeEventListener(_shootEnded);
                shoot->unregisterDispatcher();
            }
        }
        _gui = nullptr;
    }
    _passReceiver = nullptr;
    _passSender = nullptr;
    Team::dispose();
}

}  // namespace gameplay
