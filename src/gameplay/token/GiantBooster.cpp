/*
 * Registers itself as an effect on each player of the collecting side. transform() changes their
 * playing values, while update() writes their body size every frame and shakes the pitch under the
 * collector. launch() must have set team, and activate() target, before update() does anything.
 */
#include "gameplay/token/GiantBooster.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/Team.h"
#include "kw/utils/KwMath.h"

namespace gameplay {

GiantBooster::GiantBooster(const model::BoosterInfo& info, double lx, double ly) : Booster(info, lx, ly) {
    duration = DURATION;
}

GiantBooster::~GiantBooster() = default;

bool GiantBooster::launch(Team& side) {
    Booster::launch(side);
    team = &side;
    MatchSounds::play("GrabGiant");
    for (FieldPlayer* p : side.players()) p->params().addEffect(this);
    return true;
}

void GiantBooster::transform(PlayerParams& params) {
    params.z = 30;
    params.run *= 1.25;
    params.runOwned *= 1.25;
    // Uses runOwned after its increase: 2 becomes 2.5, and control becomes 55.
    params.control = 22 * params.runOwned;
    params.dribble = 20;
    params.strength = 200;
}

void GiantBooster::update() {
    if (!team || !target) return;
    for (FieldPlayer* p : team->players()) {
        // Growth adds to the collector's current size, so a refresh in mid-shrink carries on from
        // there without a jump; from 1 it reaches the cap of 2 in about 31 frames. Shrinking
        // follows the count: duration 15 gives 1.5 and 0 gives exactly 1.
        if (duration >= SHRINK_FROM)
            p->params().body = kw::KwMath::min(2, target->params().body + GROWTH);
        else
            p->params().body = 1 + duration / 30.0;
    }
    if (duration < SHRINK_FROM && !procedureEnd) {
        MatchSounds::play("GiantEnd");
        procedureEnd = true;
    }
    int frame = target->clip().currentFrame();
    // frameActuator remembers the last step frame, so a clip resting on frame 2 for several
    // updates starts a single jolt.
    if ((frame == 2 || frame == 6) && frame != frameActuator) {
        frameActuator = frame;
        sparkActuator = 21 + static_cast<int>(std::floor(9 * MatchRandom::unseeded(Draw::GIANT_JOLT)));
    }
    if (sparkActuator < 0) sparkActuator = -1;
    // The jolt fades as the counter drops by 4: from 21 the offset starts at 1.26 and dies out
    // after six frames, with -1 as the idle state. It counts down even when the collector is not
    // the user's selected player.
    if (sparkActuator != -1) {
        if (target == team->userPl() && target->ground) {
            double a = sparkActuator;
            target->ground->x += std::cos(a) * 0.3 * a / 5;
            target->ground->y += std::sin(a) * 0.3 * a / 5;
        }
        sparkActuator -= 4;
    }
}

void GiantBooster::refresh() {
    MatchSounds::play("GrabGiant");
    duration = DURATION;
    procedureEnd = false;
}

void GiantBooster::deactivate() {
    Booster::deactivate();
    release();
}

void GiantBooster::release() {
    // A token discarded in favour of a running effect was never launched and has no team to
    // release.
    if (!team) return;
    for (FieldPlayer* p : team->players()) p->params().removeEffect(this);
}

}  // namespace gameplay
