/*
 * Moves, scales and spins the orb of a tackle, one step per turn call. up counts the charge and,
 * past 3, size runs the discharge as an angle whose cosine gives the scale. When that is over the
 * orb is parked out of sight until the destructor removes it. The target is a plain pointer, so it
 * must outlive the turns.
 */
#include "gameplay/fx/MagnetTackle.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchSounds.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
}

MagnetTackle::MagnetTackle(FieldPlayer& pl)
    : size(-PI / 2),
      target(&pl),
      _ground(pl.ground),
      _orb(std::make_unique<View>(View::Kind::IMAGE, ART, ART_SIZE, ART_SIZE)) {
    _orb->setTouchable(false);
    if (_ground) _ground->addOnTop(_orb.get());
    MatchSounds::play("RobotCharge");
}

MagnetTackle::~MagnetTackle() {
    if (_ground) _ground->removeView(_orb.get());
}

bool MagnetTackle::turn() {
    if (!target) return false;
    const math::Vector2D& p = target->position();
    _orb->setPosition(p.x, p.y - 4 * up);
    up += 0.08;
    // up gains 0.08 a turn from 0.5, so it is 2.98 after 31 turns and 3.06 on the 32nd, the first
    // of the discharge.
    if (up > 3) {
        if (!_discharged) {
            MatchSounds::play("RobotDischarge");
            _discharged = true;
        }
        exhausted = true;
        _orb->setPosition(_orb->x(), p.y + 4 * up);
        // The cosine is 0 at the starting size and 1 at size 0, where a range of 60 gives a scale
        // of 3 and an orb 120 wide.
        double s = 2 * std::cos(size) * target->tackleRange() / ART_SIZE;
        _orb->setScale(s, s);
        size += 0.1;
        if (size > 0 && _ground) _ground->placeAt(_orb.get(), LOW_INDEX);
        if (size >= 1.5) {
            dispose();
            return false;
        }
    }
    _orb->setRotation(_orb->rotation() + up);
    return true;
}

void MagnetTackle::record(physic::DisplayStatus& status) {
    status.x = _orb->x();
    status.y = _orb->y();
    status.scaleX = _orb->scaleX();
    status.scaleY = _orb->scaleY();
    status.rotation = _orb->rotation();
    status.frame = size > 0 ? 1 : 0;
}

void MagnetTackle::forward(const physic::DisplayStatus& status) {
    _orb->setPosition(status.x, status.y);
    _orb->setScale(status.scaleX, status.scaleY);
    _orb->setRotation(status.rotation);
    Ground* g = _ground;
    if (!g) return;
    // frame carries the drawing order here, not a picture: 1 for low, 0 for on top.
    if (status.frame != 0)
        g->placeAt(_orb.get(), LOW_INDEX);
    else if (g->drawIndex(_orb.get()) >= 0)
        g->bringToTop(_orb.get());
}

void MagnetTackle::dispose() {
    // Without a target, further turns return false at once.
    target = nullptr;
    _orb->setPosition(physic::DisplayStatus::EXHAUSTED, _orb->y());
}

}  // namespace gameplay
