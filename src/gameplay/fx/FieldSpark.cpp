/*
 * Flies one spark and parks it at the origin for reuse. trigger throws it by setting ttl, the
 * animation clock then steps it through advanceTime, and at zero reset puts it back; a resting
 * spark ignores the clock. Once disposed, it ignores throws, steps and replay calls alike.
 */
#include "gameplay/fx/FieldSpark.h"

#include <cmath>

#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "model/GameSession.h"
#include "physic/collision/Box.h"
#include "platform/display/Juggler.h"
#include "view/AssetsManager.h"

namespace gameplay {

const ClipLayout& FieldSpark::layout() {
    static const ClipLayout l(FRAMES, {});
    return l;
}

FieldSpark::FieldSpark(Ground& ground)
    : physic::WorldObject(std::make_unique<ClipView>(View::Kind::CLIP, ART, layout(), ART_SIZE, ART_SIZE),
                          ShadowIsView{}, std::make_unique<physic::Box>(0, 0, 0, 0), MASS, FRICTION),
      _ground(&ground),
      _clock(model::GameSession::animationClock()) {
    if (_clock) _clock->add(this);
    double s = 2 * view::AssetsManager::scale;
    clipView()->setScale(s, s);
}

FieldSpark::~FieldSpark() {
    dispose();
}

void FieldSpark::trigger(double px, double py, double dx, double dy) {
    if (disposed()) return;
    ttl = FLIGHT;
    body().set(px, py);
    clipView()->setCurrentFrame(0);
    // Each axis gets its own random factor, so the direction varies as well as the speed.
    double rx = MatchRandom::unseeded(Draw::EFFECT);
    double ry = MatchRandom::unseeded(Draw::EFFECT);
    body().setForce(dx * rx, dy * ry);
}

void FieldSpark::advanceTime(double time) {
    if (disposed() || ttl <= 0) return;
    physic::WorldObject::advanceTime(time);
    --ttl;
    // ttl has already dropped, so 39 to 30 give frame 0, 29 to 20 give frame 1, and 9 to 0 give
    // frame 3.
    clipView()->setCurrentFrame(3 - static_cast<int>(std::floor(ttl / 10.0)));
    if (ttl == 0) reset();
}

void FieldSpark::reset() {
    if (disposed()) return;
    body().set(0, 0);
    clipView()->setPosition(0, 0);
}

void FieldSpark::record(physic::DisplayStatus& status) {
    if (!disposed()) physic::WorldObject::record(status);
}

void FieldSpark::forward(const physic::DisplayStatus& status) {
    if (!disposed()) physic::WorldObject::forward(status);
}

void FieldSpark::dispose() {
    if (disposed()) return;
    // The stored clock is touched only while it is still the session's current one.
    if (_clock && model::GameSession::animationClock() == _clock) _clock->remove(this);
    _clock = nullptr;
    _ground->removeView(clipView());
    physic::WorldObject::dispose();
}

}  // namespace gameplay
