/*
 * Replaces the field player's tackle with a magnet charge that the pitch owns and this player only
 * points to. tackle() starts the charge, advanceTime() turns it until it ends, and tacklesFrom()
 * can hit opponents only while it is exhausted.
 */
#include "gameplay/RoboticFieldPlayer.h"

#include "gameplay/Ball.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/ShootController.h"
#include "gameplay/fx/MagnetTackle.h"
#include "gameplay/log/Recorder.h"

namespace gameplay {

RoboticFieldPlayer::RoboticFieldPlayer(int id, std::unique_ptr<FigureView> viewMc,
                                       std::unique_ptr<View> shadow, Ball* ball,
                                       std::unique_ptr<ShootController> sc, const model::PlayerData& pData)
    : FieldPlayer(id, std::move(viewMc), std::move(shadow), ball, std::move(sc), pData, true) {
    _circle = std::make_unique<physic::Circle>(position().x, position().y, tackleRange());
}

double RoboticFieldPlayer::tackleRange() const {
    return width * bendTackle() / 2000;
}

void RoboticFieldPlayer::advanceTime(double time) {
    FieldPlayer::advanceTime(time);
    if (!_magnet) return;
    if (!_magnet->turn()) {
        if (ground)
            if (Recorder* rec = ground->recorder()) rec->exhaust(_magnet);
        // Dropping the pointer is what allows the next tackle, since tackle() refuses while a
        // charge stands.
        _magnet = nullptr;
    }
}

void RoboticFieldPlayer::tackle(double, double) {
    if (!_ball || _magnet || checkTackling() || checkTackled() || checkHasJustShooted()) return;
    // Exactly 800 is already too fast, and a ball level with the robot's height is too high.
    if (_ball->body().velocity().Length() >= MAX_BALL_SPEED || !(_ball->height() < zHeight())) return;
    _ball->clearVelocity();
    _tackledBall = true;
    auto charge = std::make_unique<MagnetTackle>(*this);
    // Without a pitch nobody keeps the charge: it is destroyed here and the pointer stays null.
    _magnet = ground ? ground->keep(std::move(charge)) : nullptr;
    if (_magnet && ground)
        if (Recorder* rec = ground->recorder()) rec->registerItem(_magnet);
}

bool RoboticFieldPlayer::checkTackling() {
    if (_magnet && _magnet->exhausted) {
        // The answer also resizes the circle, because the range follows bendTackle().
        _circle->setRadius(tackleRange());
        updateCollidable(_circle.get());
        return true;
    }
    return false;
}

bool RoboticFieldPlayer::tacklesFrom(const math::Vector2D& from, FieldPlayer& other, physic::Box&) {
    if (!checkTackling() || (teamates && teamates->has(&other))) return false;
    return from.distance(other.position()) < tackleRange();
}

void RoboticFieldPlayer::setTackled(FieldPlayer* cause) {
    int32_t before = _tackledTs;
    FieldPlayer::setTackled(cause);
    // Clanks only on the change from standing to down, not when he is hit again on the ground.
    if (before < 0 && _tackledTs >= 0) MatchSounds::play("RobotTackled");
}

}  // namespace gameplay
