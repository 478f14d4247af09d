/*
 * Bites the holder when the keeper wins the hit, then clears the ball; with no holder or pitch the
 * ball is still cleared.
 */
#include "gameplay/ZombieKeeper.h"

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/token/BleedEffect.h"

namespace gameplay {

void ZombieKeeper::hit(FieldPlayer* fp) {
    if (!winsHit()) return;
    if (fp && ground) {
        BleedEffect* bite = ground->keep(std::make_unique<BleedEffect>(*ground, *fp));
        fp->params().addEffect(bite);
    }
    clearBall(nullptr, HIT_CLEARANCE_DELAY);
}

}  // namespace gameplay
