/*
 * Runs a timed bite on a player: the constructor puts a first decal on the pitch and joins the
 * session's animation clock, whose ticks then drive the blinking, the decals and the ending. The
 * parameters handed to the transform are remembered so that disposal can take the effect off them.
 * A null ground marks the effect as ended, which makes later ticks and disposals do nothing.
 */
#include "gameplay/token/BleedEffect.h"

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/PlayerParams.h"
#include "gameplay/token/BloodPart.h"
#include "model/GameSession.h"
#include "platform/display/Juggler.h"

namespace gameplay {

BleedEffect::BleedEffect(Ground& g, FieldPlayer& vic)
    : victim(&vic),
      timestamp(model::GameSession::millisecond()),
      originalColor(vic.figure().color()),
      _ground(&g),
      _clock(model::GameSession::animationClock()) {
    particle = g.keep(std::make_unique<BloodPart>(g, vic, MAX_FRAME));
    _particles.push_back(particle);
    if (_clock) _clock->add(this);
}

BleedEffect::~BleedEffect() {
    if (_clock && model::GameSession::animationClock() == _clock) _clock->remove(this);
}

// Divides in place, so a second pass over the same values would leave a sixteenth.
void BleedEffect::transform(PlayerParams& params) {
    target = &params;
    params.shoot /= 4;
    params.run /= 4;
    params.runOwned /= 4;
    params.tackle /= 4;
    params.tackleShoot /= 4;
}

void BleedEffect::advanceTime(double time) {
    if (!_ground) return;
    if (victim->disposed()) {
        // The side was rebuilt under the bite: nothing is left to tint or to rebuild.
        if (_clock && model::GameSession::animationClock() == _clock) _clock->remove(this);
        _clock = nullptr;
        // With no target, the disposal skips removing the effect from the parameters.
        target = nullptr;
        dispose();
        return;
    }
    double e = model::GameSession::millisecond() - timestamp;
    // Moves at most one step a tick: red just after 0 ms, the original colour after 250, red again
    // after 500.
    if (e > BLINK * indexTwinkle) {
        victim->figure().setColor(indexTwinkle % 2 == 0 ? RED : originalColor);
        ++indexTwinkle;
    }
    if (particle) {
        particle->advance(time);
        if (particle->complete()) {
            toc += static_cast<int>(particle->lastFrame);
            particle = nullptr;
            tic = 0;
        }
    } else {
        // The count is tested before it grows: with toc at 3, the fifth tick drops the next decal.
        bool more = tic > toc;
        ++tic;
        if (more) {
            particle = _ground->keep(std::make_unique<BloodPart>(*_ground, *victim, MAX_FRAME));
            _particles.push_back(particle);
        }
    }
    if (e >= DURATION) {
        dispose();
        victim->figure().setColor(originalColor);
    }
}

void BleedEffect::dispose() {
    if (!_ground) return;
    if (_clock && model::GameSession::animationClock() == _clock) _clock->remove(this);
    _clock = nullptr;
    if (target) target->removeEffect(this);
    for (auto it = _particles.rbegin(); it != _particles.rend(); ++it) (*it)->exhaust();
    particle = nullptr;
    target = nullptr;
    _ground = nullptr;
}

}  // namespace gameplay
