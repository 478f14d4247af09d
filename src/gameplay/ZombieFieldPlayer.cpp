/*
 * Gives a zombie a lunge that ends in a bite. A tackle starts the clip, the timer and the push;
 * checkTackling then decides whether the lunge is still on, and tacklesFrom asks it before an
 * opponent counts as met. The bite in beat stores the victim, which bars further bites until the
 * lunge ends.
 */
#include "gameplay/ZombieFieldPlayer.h"

#include "gameplay/Ground.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/MatchTime.h"
#include "gameplay/ShootController.h"
#include "gameplay/token/BleedEffect.h"
#include "physic/collision/Box.h"

namespace gameplay {

ZombieFieldPlayer::ZombieFieldPlayer(int id, std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow,
                                     Ball* ball, std::unique_ptr<ShootController> sc,
                                     const model::PlayerData& pData)
    : FieldPlayer(id, std::move(viewMc), std::move(shadow), ball, std::move(sc), pData, true) {
    // The lunge reaches the whole figure, centred on the player.
    const FigureView& f = figure();
    _tackleBox = std::make_unique<physic::Box>(f.x(), f.y(), 1.2 * f.width(), 1.4 * f.height());
}

double ZombieFieldPlayer::tackleRange() const {
    // With a width of 40 and a bendTackle of 2000 the range is 20.
    return width * bendTackle() / 4000;
}

void ZombieFieldPlayer::tackle(double x, double y) {
    if (checkTackling() || checkTackled() || checkHasJustShooted()) return;
    _lastTackle = matchNow();
    _tackledBall = false;
    updateCollidable(_tackleBox.get());
    clip().gotoLabelAndPlay(TACKLING, true);
    _victim = nullptr;
    double f = bendTackle();
    internalSetForce(x * f / 5, y * f / 5, LUNGE_FRICTION);
    MatchSounds::play("TackleZ");
}

// Asking also ends the lunge: once the clip leaves TACKLING or 700 ms pass, the victim and start
// time are cleared. A remote-controlled player goes by the clip alone.
bool ZombieFieldPlayer::checkTackling() {
    if (clip().onLabel(TACKLING) &&
        (isRemoteControlled() || (_lastTackle >= 0 && matchNow() - _lastTackle < LUNGE_TIMEOUT)))
        return true;
    _tackledBall = false;
    _lastTackle = -1;
    _victim = nullptr;
    return false;
}

bool ZombieFieldPlayer::tacklesFrom(const math::Vector2D& from, FieldPlayer& other, physic::Box& box) {
    if (!checkTackling() || _victim || other.isZombie() || other.isRobot()) return false;
    return from.distance(other.position()) < 2 * box.radius();
}

void ZombieFieldPlayer::beat(FieldPlayer& pl) {
    MatchSounds::play("BiteZ");
    if (_victim) return;
    internalSetForce(0, 0, 1);
    pl.setForce(0, 0, 1);
    _victim = &pl;
    // Without a pitch the victim is still stopped and held, but nothing bleeds.
    if (!ground) return;
    BleedEffect* bite = ground->keep(std::make_unique<BleedEffect>(*ground, pl));
    pl.params().addEffect(bite);
}

}  // namespace gameplay
